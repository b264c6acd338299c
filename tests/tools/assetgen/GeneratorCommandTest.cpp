// The generator command never deletes what it did not make, and a failed run keeps the last
// package.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each test runs the built generator as a separate process and judges it by its exit status, its
// messages and the files it leaves. The process id in the folder's name keeps test programs that
// run at the same time out of each other's files.
class GeneratorCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("qv_assetgen_test_" + std::to_string(getpid()));
        // A crashed run can leave its folder behind and process ids are reused, so leftovers go
        // before the test writes anything.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static void writeFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the generator starts.
        std::ofstream(path) << text;
    }
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Exit status of the generator; its messages go to root/stderr.txt.
    int run(const std::string& arguments) {
        // The arguments reach the shell unquoted and are split at spaces, so the temporary path
        // must hold none. Each run overwrites stderr.txt, which therefore holds the last run's
        // messages.
        std::string command =
            std::string(QV_ASSETGEN) + " " + arguments + " >/dev/null 2>" + (root_ / "stderr.txt").string();
        int status = std::system(command.c_str());
        // A generator killed by a signal gives -1, which no test can mistake for the expected 1 or
        // 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root_;
};

}  // namespace

TEST_F(GeneratorCommandTest, AFolderThatIsNotAPackageIsNotReplaced) {
    fs::path folder = root_ / "documents";
    // There is no .qv_package file beside the letter, which is what sets this folder apart from
    // the packages in the tests below.
    writeFile(folder / "letter.txt", "keep me");
    EXPECT_EQ(run(folder.string()), 1);
    EXPECT_EQ(readFile(folder / "letter.txt"), "keep me");
    EXPECT_NE(readFile(root_ / "stderr.txt").find("is not a generated package"), std::string::npos);
}

TEST_F(GeneratorCommandTest, ABadManifestFailsAndKeepsTheLastPackage) {
    fs::path package = root_ / "package";
    // The marker makes the folder count as a package, so the failure comes from the manifest and
    // not from the refusal of a foreign folder.
    writeFile(package / ".qv_package", "made by qv_assetgen\n");
    writeFile(package / "images/old.png", "old");
    writeFile(root_ / "source/assets/manifest", "image a.png size=1x1\nsound b.mp3 seconds\n");
    EXPECT_EQ(run(package.string() + " --source " + (root_ / "source").string()), 1);
    EXPECT_EQ(readFile(package / "images/old.png"), "old");
    EXPECT_NE(readFile(root_ / "stderr.txt").find("manifest: line 2"), std::string::npos);
    // No half-made package may stay beside the old one after a failure.
    EXPECT_FALSE(fs::exists(root_ / "package.partial"));
}

TEST_F(GeneratorCommandTest, AFigureThatNoPainterDrawsFailsTheManifest) {
    fs::path package = root_ / "package";
    writeFile(root_ / "source/assets/manifest",
              "image a.png size=1x1 figure=reticle\nimage b.png size=1x1 figure=teapot\n");
    EXPECT_EQ(run(package.string() + " --source " + (root_ / "source").string()), 1);
    EXPECT_NE(readFile(root_ / "stderr.txt").find("manifest: no figure teapot (line 2)"), std::string::npos);
}

// No picture is drawn as a placeholder: a picture whose line names no figure stops the run, and
// the message names the file.
TEST_F(GeneratorCommandTest, APictureWithoutAFigureStopsTheRunNamingIt) {
    fs::path package = root_ / "package";
    writeFile(root_ / "source/assets/manifest", "image images/game/* size=8x8 figure=orb\nimage images/* size=8x8\n");
    writeFile(root_ / "source/assets/data/data_en.json", "{\"t_item\": []}");
    EXPECT_EQ(run(package.string() + " --source " + (root_ / "source").string()), 1);
    const std::string message = readFile(root_ / "stderr.txt");
    EXPECT_NE(message.find("images/text/ad_video.png"), std::string::npos) << message;
    EXPECT_NE(message.find(": no figure (manifest line 2)"), std::string::npos) << message;
    // No package existed before this run, and a stopped run must not leave one.
    EXPECT_FALSE(fs::exists(package));
}

// Wrong usage exits with 2, apart from the 1 of a run that was understood but failed.
TEST_F(GeneratorCommandTest, UsageIsShownForMissingArguments) {
    EXPECT_EQ(run(""), 2);
    EXPECT_EQ(run("--source"), 2);
}
