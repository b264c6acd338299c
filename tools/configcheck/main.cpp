// qv_configcheck DATA.json LANG.json: loads a data document and a language document through the
// game's configuration store, prints each table's row count and every row that fails a sanity
// check. Exit status 0 when everything passes, 1 on any failure, 2 on wrong usage.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "ConfigCheck.h"
#include "ConfigTableView.h"
#include "DocumentLayoutCheck.h"
#include "config/ConfigDocumentFile.h"
#include "config/ConfigsManager.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "tools/cli/CommandLine.h"

namespace {

std::string absolute(const char* path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? std::string(path) : full.string();
}

}  // namespace

int main(int argc, char** argv) {
    const char* const name = "qv_configcheck";
    const std::string usage =
        "usage: qv_configcheck DATA.json LANG.json\n"
        "  loads both documents into the configuration store and checks every row;\n"
        "  exit status 1 on any failure\n";
    const std::vector<std::string> args = cli::arguments(argc, argv);
    if (std::optional<int> status = cli::answerHelpOrVersion(args, name, usage)) return *status;
    for (const std::string& arg : args) {
        if (cli::isOption(arg)) return cli::usageError(name, "unknown option " + arg, usage);
    }
    if (args.size() != 2) return cli::usageError(name, "two documents needed", usage);
    // The store settles its cache paths in the writable directory; keep that out of the user's home.
    std::error_code error;
    engine::FileUtils::getInstance().setWritablePath(std::filesystem::temp_directory_path(error).string());
    ConfigsManager::getInstance()->init();

    bool loaded = true;
    std::vector<std::string> layoutProblems;
    const DocumentKind kinds[] = {DocumentKind::Data, DocumentKind::Language};
    for (int i = 1; i <= 2; ++i) {
        const std::string path = absolute(args[i - 1].c_str());
        if (!loadConfigDocumentFile(path)) {
            std::printf("FAIL %s: not loaded (missing, unreadable, too large or no JSON document)\n", path.c_str());
            loaded = false;
            continue;
        }
        const auto text = engine::FileUtils::getInstance().getContents(path, ConfigsManager::MAX_DOCUMENT_BYTES);
        const engine::JsonParseResult parsed = engine::parseJson(text.value_or(""), engine::JsonSyntax::Relaxed);
        checkDocumentLayout(std::filesystem::path(path).filename().string(), kinds[i - 1], parsed.root, layoutProblems);
    }
    if (!loaded) return 1;

    ConfigCheckReport report = checkConfigStore(viewConfigStore(), true);
    report.problems.insert(report.problems.begin(), layoutProblems.begin(), layoutProblems.end());
    for (const auto& [name, rows] : report.rowCounts) std::printf("%-24s %zu rows\n", name.c_str(), rows);
    for (const std::string& problem : report.problems) std::printf("FAIL %s\n", problem.c_str());
    std::printf("%zu tables, %zu problems\n", report.rowCounts.size(), report.problems.size());
    return report.ok() ? 0 : 1;
}
