#pragma once
// The command-line rules that every executable of the project follows: --help prints the usage
// on standard output and exits 0, --version prints the version and exits 0, and a bad argument
// prints the reason and the usage on standard error and exits 2.

#include <optional>
#include <string>
#include <vector>

namespace cli {

inline constexpr int kUsageError = 2;

// The project's version, as --version prints it.
const char* version();

// The arguments after the program name.
std::vector<std::string> arguments(int argc, char** argv);

// When the arguments hold --help (or -h) or --version, answers the first of them and gives the
// exit status to return at once; nullopt when neither is there.
std::optional<int> answerHelpOrVersion(const std::vector<std::string>& args, const std::string& name,
                                       const std::string& usage);

// Prints "name: reason" and the usage on standard error; returns kUsageError.
int usageError(const std::string& name, const std::string& reason, const std::string& usage);

// True for an argument that looks like an option ("-x", "--x"); "-" alone is none.
bool isOption(const std::string& arg);

}  // namespace cli
