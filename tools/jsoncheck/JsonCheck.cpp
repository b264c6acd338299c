// qv_jsoncheck FILE...: parses each file as a configuration document (comments allowed) and
// prints its root kind and size, or the error and its byte offset. Exit status 1 when any fails.

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "tools/cli/CommandLine.h"

namespace {

const char* kindName(engine::JsonKind kind) {
    switch (kind) {
        case engine::JsonKind::Null:
            return "null";
        case engine::JsonKind::String:
            return "string";
        case engine::JsonKind::Number:
            return "number";
        case engine::JsonKind::Bool:
            return "bool";
        case engine::JsonKind::Array:
            return "array";
        case engine::JsonKind::Object:
            return "object";
    }
    // Reached only if the value is none of the listed kinds.
    return "?";
}

// Reads at most limit + 1 bytes, so that an oversized file is reported without loading it whole.
bool readFile(const char* path, std::size_t limit, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.resize(limit + 1);
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    // A file shorter than the buffer ends the read with the eof and fail bits set, which is the
    // normal case. Only the bad bit stands for a real read error.
    if (in.bad()) return false;
    // Cuts the buffer to the bytes that arrived, as the rest is zero filling that the parser would
    // otherwise see. An empty file leaves an empty text.
    out.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// Prints exactly one line per file, whatever the outcome, and returns false both for an unreadable
// file and for a parse error. The same limits object bounds the read and goes to the parser.
bool checkFile(const char* path) {
    const engine::JsonLimits limits;
    std::string text;
    if (!readFile(path, limits.maxBytes, text)) {
        std::printf("%s: cannot read the file\n", path);
        return false;
    }
    engine::JsonParseResult result = engine::parseJson(text, engine::JsonSyntax::Relaxed, limits);
    if (!result.ok) {
        std::printf("%s: error at byte %zu: %s\n", path, result.errorOffset, result.error.c_str());
        return false;
    }
    const engine::JsonNode& root = result.root;
    if (root.isObject()) {
        std::printf("%s: OK object, %zu members\n", path, root.size());
    } else if (root.isArray()) {
        std::printf("%s: OK array, %zu elements\n", path, root.size());
    } else {
        // A scalar root has no members to count, so its kind is printed instead.
        std::printf("%s: OK %s\n", path, kindName(root.kind()));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* const name = "qv_jsoncheck";
    const std::string usage =
        "usage: qv_jsoncheck FILE...\n"
        "  parses each file as a configuration document (comments allowed); exit status 1 when any fails\n";
    const std::vector<std::string> args = cli::arguments(argc, argv);
    // Help and version are answered first, since the loop below would otherwise refuse them as
    // unknown options.
    if (std::optional<int> status = cli::answerHelpOrVersion(args, name, usage)) return *status;
    if (args.empty()) return cli::usageError(name, "no file given", usage);
    for (const std::string& arg : args) {
        if (cli::isOption(arg)) return cli::usageError(name, "unknown option " + arg, usage);
    }
    bool allOk = true;
    // checkFile stands on the left of && so that it runs for every file. With the operands
    // swapped, the first failure would stop the remaining files from being checked.
    for (const std::string& arg : args) allOk = checkFile(arg.c_str()) && allOk;
    return allOk ? 0 : 1;
}
