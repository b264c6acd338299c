// Every executable follows the same command-line rules: --help, --version, and exit status 2 with
// the usage for an argument it does not take.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunCommand.h"
#include "tools/cli/CommandLine.h"

namespace {

std::vector<std::string> executables() {
    std::vector<std::string> paths;
    std::stringstream all(QV_EXECUTABLES);
    for (std::string path; std::getline(all, path, '|');) paths.push_back(path);
    return paths;
}

std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST(CommandLine, EveryExecutableAnswersHelpAndVersionAndRefusesABadArgument) {
    struct Case {
        const char* args;
        int status;
        bool usageOnOut;  // usage on standard output (else on standard error)
    };
    const Case cases[] = {
        {"--help", 0, true},
        {"--version", 0, false},
        {"--no-such-option", cli::kUsageError, false},
    };
    const std::vector<std::string> paths = executables();
    ASSERT_GE(paths.size(), 14u);
    test_support::TempDir dir;
    for (const std::string& path : paths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(path) + " " + c.args);
            const test_support::CommandResult run =
                test_support::runCommand("cd '" + dir.path() + "' && '" + path + "' " + c.args);
            EXPECT_EQ(run.status, c.status) << run.err;
            const std::string& usageStream = c.usageOnOut ? run.out : run.err;
            if (c.status != 0 || c.usageOnOut) {
                EXPECT_NE(usageStream.find("usage: " + nameOf(path)), std::string::npos) << usageStream;
            } else {
                EXPECT_EQ(run.out, nameOf(path) + " " + cli::version() + "\n");
            }
        }
    }
    // Nothing was written: the showcases once took "--help" for the name of their picture.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Numbers out of their option's range are refused, not wrapped or taken as another value.
TEST(CommandLine, TheBattleSimulatorRefusesNumbersOutOfRange) {
    std::string battlesim;
    for (const std::string& path : executables())
        if (nameOf(path) == "qv_battlesim") battlesim = path;
    ASSERT_FALSE(battlesim.empty());
    for (const char* args :
         {"--stage 2147483648", "--stage -1", "--difficulty 5", "--difficulty -1", "--cups 1e3", "--mode 99999999999",
          "--seed 99999999999999999999", "--seed 9223372036854775808", "--step 1e-9", "--step 0", "--step inf"}) {
        SCOPED_TRACE(args);
        const test_support::CommandResult run = test_support::runCommand("'" + battlesim + "' " + args);
        EXPECT_EQ(run.status, cli::kUsageError);
        EXPECT_NE(run.err.find("usage: qv_battlesim"), std::string::npos) << run.err;
    }
    // The ends of the seed's stated range are taken, and the refusal above names that range.
    for (const char* seed : {"9223372036854775807", "-9223372036854775808"}) {
        const test_support::CommandResult run =
            test_support::runCommand("'" + battlesim + "' --max-seconds 0.1 --seed " + seed);
        EXPECT_EQ(run.status, 0) << seed << ": " << run.err;
        EXPECT_NE(run.out.find(std::string("seed ") + seed), std::string::npos) << run.out;
    }
    const test_support::CommandResult refused =
        test_support::runCommand("'" + battlesim + "' --seed 9223372036854775808");
    EXPECT_NE(refused.err.find("from -9223372036854775808 to 9223372036854775807"), std::string::npos) << refused.err;
}

// --trace prints "frame N <digest>" for every frame before the result, whose digest is the last
// frame's.
TEST(CommandLine, TheBattleSimulatorTracesEveryFrame) {
    std::string battlesim;
    for (const std::string& path : executables())
        if (nameOf(path) == "qv_battlesim") battlesim = path;
    ASSERT_FALSE(battlesim.empty());
    const test_support::CommandResult run =
        test_support::runCommand("'" + battlesim + "' --trace --step 0.05 --max-seconds 1");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line, lastDigest;
    int frames = 0;
    while (std::getline(lines, line) && line.rfind("frame ", 0) == 0) {
        ++frames;
        const std::string prefix = "frame " + std::to_string(frames) + " ";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        lastDigest = line.substr(prefix.size());
        ASSERT_EQ(lastDigest.size(), 16u) << line;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_NE(run.out.find("frames: 20\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("digest: " + lastDigest + "\n"), std::string::npos) << run.out;
}

// Tools that need a file name ask for one rather than guessing a place to read or write.
TEST(CommandLine, ToolsWithoutTheirArgumentsPrintTheUsage) {
    test_support::TempDir dir;
    for (const std::string& path : executables()) {
        const std::string name = nameOf(path);
        // The host and the battle simulator run with their defaults; benchmarks need nothing.
        if (name.rfind("qv_bench", 0) == 0 || name.rfind("bench_", 0) == 0 || name == "qv_host" ||
            name == "qv_battlesim")
            continue;
        SCOPED_TRACE(name);
        const test_support::CommandResult run = test_support::runCommand("cd '" + dir.path() + "' && '" + path + "'");
        EXPECT_EQ(run.status, cli::kUsageError);
        EXPECT_NE(run.err.find("usage: " + name), std::string::npos) << run.err;
    }
    // The showcases once wrote a picture named after an unknown argument, or into the source tree.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
