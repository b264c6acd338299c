// qv_assetgen OUTDIR [--source DIR]: builds the application package from the path tables and
// assets/manifest into OUTDIR. The package is made beside OUTDIR and replaces it only when
// complete, so a failed run leaves the previous package as it was.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/PackageMarker.h"
#include "tools/assetgen/Generator.h"
#include "tools/cli/CommandLine.h"

namespace {

// A folder may be replaced only when it is missing or is a package made here, so that a
// mistyped OUTDIR never deletes anything else. Packages carry the marker file; those made before
// it existed are known by their layout.
bool replaceable(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return true;
    if (std::filesystem::is_regular_file(folder / engine::kPackageMarker, ec)) return true;
    return std::filesystem::is_directory(folder / "images/ui", ec) &&
           std::filesystem::is_directory(folder / "sounds", ec) &&
           std::filesystem::is_regular_file(folder / "data/monster.json", ec);
}

}  // namespace

int main(int argc, char** argv) {
    const char* const name = "qv_assetgen";
    const std::string usage =
        "usage: qv_assetgen OUTDIR [--source DIR]\n"
        "  builds the application package into OUTDIR\n"
        "  --source DIR  the source tree to read the path tables and assets/manifest from\n";
    const std::vector<std::string> args = cli::arguments(argc, argv);
    if (std::optional<int> status = cli::answerHelpOrVersion(args, name, usage)) return *status;
    std::string out;
    std::string source = QV_SOURCE_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--source") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return cli::usageError(name, "--source needs a directory", usage);
            source = args[++i];
        } else if (cli::isOption(arg)) {
            return cli::usageError(name, "unknown option " + arg, usage);
        } else if (out.empty() && !arg.empty()) {
            out = arg;
        } else {
            return cli::usageError(name, "one output directory only", usage);
        }
    }
    if (out.empty()) return cli::usageError(name, "no output directory given", usage);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    auto started = std::chrono::steady_clock::now();
    std::string staging = out + ".partial";
    for (const std::string& folder : {out, staging}) {
        if (!replaceable(folder)) {
            std::fprintf(stderr, "qv_assetgen: %s exists and is not a generated package; not replaced\n",
                         folder.c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
    assetgen::GenerationResult result = assetgen::generatePackage(source, staging);
    if (!result.error.empty()) {
        std::fprintf(stderr, "qv_assetgen: %s\n", result.error.c_str());
        std::filesystem::remove_all(staging, ec);
        return 1;
    }
    std::filesystem::remove_all(out, ec);
    std::filesystem::rename(staging, out, ec);
    if (ec) {
        std::fprintf(stderr, "qv_assetgen: cannot move the package to %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("qv_assetgen: %d files in %s (%.2f s)\n", result.files, out.c_str(), seconds);
    return 0;
}
