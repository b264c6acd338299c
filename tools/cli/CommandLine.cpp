/*
 * Answers the common options and reports bad arguments, leaving it to the caller to return the
 * exit status it is given.
 */
#include "tools/cli/CommandLine.h"

#include <cstdio>

namespace cli {

const char* version() { return "0.1.0"; }

std::vector<std::string> arguments(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name; an argc of 0 gives an empty list.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

std::optional<int> answerHelpOrVersion(const std::vector<std::string>& args, const std::string& name,
                                       const std::string& usage) {
    // Looks at each argument without knowing which are values, so "--host --help" also prints the
    // usage.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage.c_str(), stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", name.c_str(), version());
            return 0;
        }
    }
    return std::nullopt;
}

int usageError(const std::string& name, const std::string& reason, const std::string& usage) {
    std::fprintf(stderr, "%s: %s\n%s", name.c_str(), reason.c_str(), usage.c_str());
    return kUsageError;
}

// A negative number such as "-5" counts as an option too.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace cli
