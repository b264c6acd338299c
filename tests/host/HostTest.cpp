/*
 * Checks the host program at three levels: the option parser and directory checks called directly,
 * the built executable run as a child process, and the showcase application driven inside the test
 * on a fake clock. The command-line tests build a folder tree in a temporary directory, pass its
 * paths in a quoted command string, and compare exit status and printed text. Status 2 stands for
 * a refusal, and several tests then look at the file system to see that the refusal left nothing
 * behind. The showcase tests share process-wide engine objects, so the helper that runs them
 * copies its results out and then resets those objects before the next run.
 */
#include "host/HostOptions.h"
#include "host/ShowcaseApplication.h"
#include "host/WritableDirectoryLock.h"

#include "document/GameDocument.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/ApplicationRunner.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

TEST(HostOptions, ParsesEveryOptionAndRejectsBadOnes) {
    std::string error;
    // All options that take a value go in one call, so a parser that consumed one argument too
    // many or too few would shift the later values as well.
    auto o = host::parseHostOptions({"--frames", "120", "--package", "pkg", "--writable", "/tmp/w", "--window",
                                     "2560x1440", "--language", "fr", "--page", "3"},
                                    &error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->packageDir, "pkg");
    EXPECT_EQ(o->writableDir, "/tmp/w");
    EXPECT_EQ(o->windowWidth, 2560);
    EXPECT_EQ(o->windowHeight, 1440);
    EXPECT_EQ(o->language, "fr");
    EXPECT_EQ(o->page, 3);
    // An empty argument list is valid. The result is kept because further defaults are checked
    // from it below.
    auto defaults = host::parseHostOptions({}, &error);
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(defaults->frames, -1);
    EXPECT_EQ(defaults->page, 0);
    EXPECT_FALSE(defaults->fixedStep);
    EXPECT_FALSE(defaults->phases);
    auto flags = host::parseHostOptions({"--fixed-step", "--version", "--phases"}, &error);
    ASSERT_TRUE(flags.has_value()) << error;
    EXPECT_TRUE(flags->fixedStep);
    EXPECT_TRUE(flags->version);
    EXPECT_TRUE(flags->phases);
    auto play = host::parseHostOptions({"--play", "/tmp/pictures"}, &error);
    ASSERT_TRUE(play.has_value()) << error;
    EXPECT_EQ(play->playDir, "/tmp/pictures");
    EXPECT_TRUE(defaults->jvm);
    EXPECT_EQ(defaults->storeAnswer, "accept");
    auto device = host::parseHostOptions({"--no-jvm", "--store", "cancel"}, &error);
    ASSERT_TRUE(device.has_value()) << error;
    EXPECT_FALSE(device->jvm);
    EXPECT_EQ(device->storeAnswer, "cancel");

    // Each entry is one complete command line that must be refused. Some lack their value, some
    // have one out of range or only partly numeric (12x must not be read as 12), and some combine
    // options that exclude each other. Page 4 is refused while page 3 was accepted above, which
    // pins the upper bound.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "-1"},
        {"--frames", "12x"}, {"--package"},
        {"--window", "100"}, {"--window", "0x10"},
        {"--language"},      {"--nope"},
        {"--page"},          {"--page", "0"},
        {"--page", "4"},     {"--frames", "0", "--screenshot", "a.png"},
        {"--play"},          {"--play", "p", "--demo"},
        {"--store"},         {"--store", "maybe"},
        {"--document"},      {"--document", "d", "--demo"},
    };
    EXPECT_FALSE(host::parseHostOptions({"--frames", "0", "--phases"}, &error).has_value()) << "no frame to time";
    for (const auto& args : bad) {
        // Cleared for each entry, so a message left by the previous refusal cannot satisfy the
        // check that this one explains itself.
        error.clear();
        EXPECT_FALSE(host::parseHostOptions(args, &error).has_value()) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostOptions, DirectoriesAndTheScreenshotFileAreCheckedBeforeRunning) {
    test_support::TempDir dir;
    // A regular file in the way: no directory can be made below it, which gives the creation
    // checks a failure that does not depend on permissions.
    test_support::writeRaw(dir / "file", "x");
    std::filesystem::create_directories(dir / "empty");
    struct Case {
        const char* what;
        std::string problem;
        const char* expected;  // "" : no problem
    };
    // The checks run while this table is being built, from top to bottom. The loop below only
    // compares the strings they returned.
    const Case cases[] = {
        {"the generated package", host::packageDirectoryProblem(QV_PACKAGE_DIR), ""},
        {"an empty package directory", host::packageDirectoryProblem(dir / "empty"), "holds no application package"},
        {"the source tree as package", host::packageDirectoryProblem(QV_SOURCE_DIR), "holds no application package"},
        {"a missing package directory", host::packageDirectoryProblem(dir / "none"), "does not exist"},
        {"a new writable directory", host::writableDirectoryProblem(dir / "new/deeper"), ""},
        {"a new writable directory below a file", host::writableDirectoryProblem(dir / "file/sub/deeper"),
         "cannot create the writable directory"},
        {"a file as writable directory", host::writableDirectoryProblem(dir / "file"), "is not a directory"},
        {"a writable directory below a file", host::writableDirectoryProblem(dir / "file/sub"), "Not a directory"},
        {"a screenshot in a directory", host::screenshotFileProblem(dir / "shot.png"), ""},
        {"a screenshot in no directory", host::screenshotFileProblem(dir / "none/shot.png"), "does not exist"},
        {"a directory as screenshot", host::screenshotFileProblem(dir / "empty"), "is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No problem needs an exact comparison: searching for an empty text succeeds in any
        // string, so the search in the other branch would let every message pass.
        if (*c.expected == '\0') {
            EXPECT_EQ(c.problem, "");
        } else {
            EXPECT_NE(c.problem.find(c.expected), std::string::npos) << c.problem;
        }
    }
    // This has to come before the makeDirectory call below, which creates that very path.
    EXPECT_FALSE(test_support::exists(dir / "new")) << "the check makes nothing";
    EXPECT_TRUE(std::filesystem::is_empty(dir / "empty")) << "the write check leaves nothing behind";
    EXPECT_EQ(host::makeDirectory(dir / "new/deeper"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "new/deeper"));
    // The second argument names the folder's role in the message, so the same failure reads
    // differently for a picture folder and for a writable one.
    EXPECT_NE(host::makeDirectory(dir / "file/sub", "picture directory").find("cannot create the picture directory"),
              std::string::npos);
}

// The real executable: refusals exit with status 2 before anything runs; --fixed-step steps the
// runner's clock by 1/60 s a frame in place of the wait (the runner's own tests hold the clock).
TEST(HostCommandLine, RefusesBadDirectoriesAndRunsOnAFixedStep) {
    test_support::TempDir dir;
    test_support::writeRaw(dir / "file", "x");
    // Paths are put in single quotes so that one with a space stays a single argument.
    const std::string host = std::string("'") + QV_HOST_BINARY + "' ";
    const std::string package = std::string(" --package '") + QV_PACKAGE_DIR + "'";
    // The / binds tighter than the +, so the path below the temporary directory is formed first
    // and then joined to the quotes.
    const std::string writable = " --writable '" + dir / "w" + "'";
    struct Case {
        std::string args;
        int status;
        const char* says;
    };
    // In each refused row one thing is wrong and the rest is valid, so the text shows which check
    // answered. The 1800 frames of 1/60 s are 30 s of game time, which the fixed step passes
    // without waiting for them. The two help rows look for different parts of the same output and
    // need no package.
    const Case cases[] = {
        {"--frames 1 --package '" + dir.path() + "'" + writable, 2, "holds no application package"},
        {"--frames 1" + package + " --writable '" + dir / "file" + "'", 2, "is not a directory"},
        {"--frames 1" + package + writable + " --play '" + dir / "file/pictures" + "'", 2,
         "cannot create the picture directory"},
        {"--frames 1" + package + writable + " --screenshot '" + dir / "none/x.png" + "'", 2, "x.png"},
        {"--frames 0" + package + writable + " --screenshot '" + dir / "x.png" + "'", 2, "at least one frame"},
        {"--fixed-step --frames 1800" + package + writable, 0, "1800 frames of 1/60 s"},
        {"--help", 0, "--store ANSWER"},
        {"--help", 0, "battle: loading.png, battle.png, result.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const test_support::CommandResult run = test_support::runCommand(host + c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        // Both streams are searched as one text, because refusals and normal reports need not go
        // to the same stream.
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
    }
    EXPECT_FALSE(test_support::exists(dir / "x.png")) << "no blank picture";
}

// A returning player's document goes into a folder without a save, checked first; a play-through
// without one needs a new player's folder.
TEST(HostCommandLine, ADocumentIsCheckedAndCopiedAndAPlayedFolderIsRefusedForANewPlayersRun) {
    test_support::TempDir dir;
    // Sends the save made below to made/doc, the file that is read back right after it.
    engine::FileUtils::getInstance().setWritablePath(dir / "made");
    {
        GameDocument document;
        document.init();
        document.load();
        ASSERT_TRUE(document.save());
    }
    const std::string good = test_support::readRaw(dir / "made/doc");
    std::string damaged = good;
    // Flipping the lowest bit of the middle byte always changes the content but keeps the length,
    // so a size comparison could not notice it. A byte 0x61, for instance, becomes 0x60.
    damaged[damaged.size() / 2] ^= 1;
    test_support::writeRaw(dir / "damaged", damaged);
    std::filesystem::create_directories(dir / "played");
    // The save put here is the undamaged one, so a refusal of this folder comes from a save being
    // present and not from its state.
    test_support::writeRaw(dir / "played/doc", good);
    const std::string host =
        std::string("'") + QV_HOST_BINARY + "' --no-jvm --fixed-step --frames 1 --package '" + QV_PACKAGE_DIR + "'";
    struct Case {
        std::string args;
        int status;
        const char* says;
    };
    // The third row names the folder made where a file is expected. The rows that fail on the
    // document itself all use the folder a, so one look at it afterwards covers the three of them.
    // Only the last row may exit with 0, and its copy is opened at the end.
    const Case cases[] = {
        {" --document '" + dir / "damaged" + "' --writable '" + dir / "a" + "'", 2, "is damaged (check mismatch)"},
        {" --document '" + dir / "none" + "' --writable '" + dir / "a" + "'", 2, "is not a readable file"},
        {" --document '" + dir / "made" + "' --writable '" + dir / "a" + "'", 2, "is not a readable file"},
        {" --document '" + dir / "made/doc" + "' --writable '" + dir / "played" + "'", 2,
         "needs a writable directory without a player's save"},
        {" --writable '" + dir / "played" + "' --play '" + dir / "pictures" + "'", 2,
         "the play-through needs a new player's folder"},
        {" --document '" + dir / "made/doc" + "' --writable '" + dir / "fresh" + "'", 0, "copied into the writable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const test_support::CommandResult run = test_support::runCommand(host + c.args);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
        if (c.status == 2) {
            // A refusal is exactly one line on the error stream: one newline, with no log output
            // around it.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    EXPECT_FALSE(test_support::exists(dir / "a/doc")) << "nothing copied from a damaged document";
    EXPECT_EQ(test_support::readRaw(dir / "played/doc"), good) << "the played folder's save is kept";
    // The copy is judged by loading it as a document, not just by being there.
    GameDocument copied;
    EXPECT_TRUE(copied.loadFile(dir / "fresh/doc"));
}

// Every file and folder under the directory, with the files' bytes.
std::map<std::string, std::string> snapshot(const std::string& directory) {
    // Keys are full paths, so only snapshots of the same directory can be compared. Folders are
    // entered with a fixed marker in place of bytes, which makes a newly created empty folder show
    // up too. The directory itself is not among the entries.
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        found[entry.path().string()] = entry.is_directory() ? "(folder)" : test_support::readRaw(entry.path());
    }
    return found;
}

// The paths made, removed or changed between the two snapshots, one a line.
std::string changes(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
    // With before {a: 1, b: 2} and after {a: 3, c: 4} the result is "changed a", "made c",
    // "removed b", a line each. Equal snapshots give an empty string, which is what the caller
    // tests for.
    std::string lines;
    for (const auto& [path, bytes] : after) {
        const auto was = before.find(path);
        if (was == before.end()) {
            lines += "made " + path + "\n";
        } else if (was->second != bytes) {
            lines += "changed " + path + "\n";
        }
    }
    // A second pass is needed because the loop above walks only the later snapshot and cannot meet
    // a path that has gone.
    for (const auto& [path, bytes] : before)
        if (after.count(path) == 0) lines += "removed " + path + "\n";
    return lines;
}

// A refused run makes no folder and changes no file, whichever check refuses it, and a played
// folder's lock keeps the id of its last holder.
TEST(HostCommandLine, ARefusedRunLeavesTheFileSystemAsItWas) {
    test_support::TempDir dir;
    engine::FileUtils::getInstance().setWritablePath(dir / "played");
    {
        GameDocument document;
        document.init();
        document.load();
        ASSERT_TRUE(document.save());
    }
    // An id left by an earlier holder. A refused run that took the lock and wrote its own id would
    // appear as a changed file.
    test_support::writeRaw(dir / (std::string("played/") + host::WritableDirectoryLock::FILE_NAME), "4242\n");
    const std::string good = dir / "played/doc";
    test_support::writeRaw(dir / "damaged", "{}");
    test_support::writeRaw(dir / "file", "x");
    std::filesystem::create_directories(dir / "busy");
    // Held by the test process until the end of the test, so the row that uses the folder busy
    // meets a live lock.
    host::WritableDirectoryLock held;
    ASSERT_EQ(held.acquire(dir / "busy"), "");
    const std::string host = std::string("'") + QV_HOST_BINARY + "' --no-jvm --fixed-step --frames 1";
    const std::string package = " --package '" + std::string(QV_PACKAGE_DIR) + "'";
    // Two levels that do not exist yet, so a run that creates only the parent folder before
    // refusing is noticed as well.
    const std::string fresh = " --writable '" + dir / "new/writable" + "'";
    const std::string play = " --play '" + dir / "new/pictures" + "'";
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {" --package '" + dir.path() + "'" + fresh + play, "holds no application package"},
        {package + fresh + " --play '" + dir / "file/pictures" + "'", "cannot create the picture directory"},
        {package + " --writable '" + dir / "file/writable" + "'" + play, "cannot create the writable directory"},
        {package + fresh + play + " --screenshot '" + dir / "none/x.png" + "'", "does not exist"},
        {package + fresh + " --document '" + dir / "damaged" + "'", "is damaged"},
        {package + " --writable '" + dir / "played" + "'" + play, "the play-through needs a new player's folder"},
        {package + " --writable '" + dir / "played" + "' --document '" + good + "'",
         "needs a writable directory without a player's save"},
        {package + " --writable '" + dir / "busy" + "'" + play, "is in use by process"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Taken anew for each row and after the lock on busy was acquired, so whatever the setup
        // itself wrote is in both snapshots.
        const std::map<std::string, std::string> before = snapshot(dir.path());
        const test_support::CommandResult run = test_support::runCommand(host + c.args);
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(changes(before, snapshot(dir.path())), "");
        // Clears what a failing row may have made, so that its leftovers are not carried into the
        // next row. When the row passed there is nothing to remove.
        std::filesystem::remove_all(dir / "new");
    }
}

// A second host on the same writable directory would overwrite the first one's save.
TEST(HostCommandLine, ASecondHostOnOneWritableDirectoryIsRefused) {
    test_support::TempDir dir;
    host::WritableDirectoryLock first;
    // The lock belongs to this process, which is why the refused child has to print this process's
    // own id below.
    ASSERT_EQ(first.acquire(dir.path()), "");
    const test_support::CommandResult run =
        test_support::runCommand(std::string("'") + QV_HOST_BINARY + "' --no-jvm --fixed-step --frames 1 --package '" +
                                 QV_PACKAGE_DIR + "' --writable '" + dir.path() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is in use by process " + std::to_string(::getpid())), std::string::npos) << run.err;
    host::WritableDirectoryLock again;
    EXPECT_NE(again.acquire(dir.path()), "") << "a lock within one process is refused as well";
    // A holder whose id cannot be read is not named by a made-up one.
    for (const char* written : {"", "\n", "12ab\n"}) {
        SCOPED_TRACE(written);
        // Only the text in the lock file is replaced; the first lock is still held, so acquiring
        // must still fail. The last sample starts with digits and must not be reported as process
        // 12.
        test_support::writeRaw(dir / host::WritableDirectoryLock::FILE_NAME, written);
        host::WritableDirectoryLock third;
        const std::string busy = third.acquire(dir.path());
        EXPECT_NE(busy.find("is in use by another process (its id could not be read)"), std::string::npos) << busy;
        EXPECT_EQ(busy.find("process ?"), std::string::npos) << busy;
    }
}

// The run of 120 fixed steps covers 2 s of game time, long enough for a message repeated per frame
// to show up more than once.
TEST(HostCommandLine, AGameRunWithoutGlSaysOnceThatItDrawsNothing) {
    test_support::TempDir dir;
    const test_support::CommandResult run = test_support::runCommand(
        std::string("'") + QV_HOST_BINARY + "' --no-jvm --fixed-step --frames 120 --package '" + QV_PACKAGE_DIR +
        "' --writable '" + dir / "w" + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("[E]"), std::string::npos) << run.err;
    const std::string said = "no GL context; this run draws nothing";
    const std::size_t first = run.err.find(said);
    EXPECT_NE(first, std::string::npos) << run.err;
    // Searching from one past the first hit finds a second copy if there is one. Should the first
    // search have failed, npos + 1 wraps to 0 and this check passes, so it is the expectation
    // above that reports a missing message.
    EXPECT_EQ(run.err.find(said, first + 1), std::string::npos) << run.err;
}

// Runs the showcase headless on the generated package with a fake clock of 60 frames a second.
struct ShowcaseRun {
    long frames = 0;
    bool ended = false;
    int presses = 0;
    int shownPage = 0;
    float gridScrolled = 0.0f;
    // Begins at -1 because 0 is a real pick: the first test below expects exactly that value.
    int languagePicked = -1;
    int effects = 0;
    std::string music;
};

// The first setting is the run's length in seconds. The second is the page to stay on, with 0
// leaving the taps free to turn the pages.
ShowcaseRun runShowcase(host::ShowcaseSettings settings) {
    // Installed before the launch so that the music and effects started by the showcase are
    // recorded and can be read back at the end.
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
    ShowcaseRun result;
    {
        host::ShowcaseApplication showcase(settings);
        double now = 0.0;
        engine::ApplicationRunner runner(
            showcase, [&] { return now; },
            [&](double s) {
                // The runner's wait moves the clock instead of sleeping, so 60 waits of 1/60 s
                // make one second at once. A wait of zero or less leaves the time as it is.
                if (s > 0) now += s;
            });
        EXPECT_TRUE(runner.launch(engine::Size(1280, 720)));
        // The limit is far above what is needed: 2000 frames at 60 a second are about 33 s, and
        // the longest run here lasts 6 s. Reaching it means that the showcase did not end itself.
        result.frames = runner.run(2000);
        // Has to be read before the director is destroyed further down; the counters likewise have
        // to be copied while the showcase still exists.
        result.ended = engine::Director::getInstance()->hasEnded();
        result.presses = showcase.counters().buttonPresses;
        result.shownPage = showcase.shownPage();
        result.gridScrolled = showcase.counters().gridScrolled;
        result.languagePicked = showcase.counters().languagePicked;
        result.effects = audio.countCalls("playEffect");
        result.music = audio.musicPath();
        engine::Director::destroyInstance();
    }
    // The pool, the listeners and the file settings outlive a run. They are cleared after the
    // showcase and the runner are gone, so a second run in the same test starts without the first
    // one's objects.
    engine::AutoreleasePool::instance().drain();
    engine::EventDispatcher::getInstance().removeAllListeners();
    engine::FileUtils::getInstance().reset();
    return result;
}

TEST(ShowcaseApplication, OnTheToolkitPageSyntheticTapsPressTheLiveButtonOncePickAComboEntryAndItEnds) {
    const ShowcaseRun run = runShowcase({1.0f, 3});
    EXPECT_LT(run.frames, 2000);  // it ended itself after about a second
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.shownPage, 3);
    EXPECT_EQ(run.presses, 1);
    EXPECT_EQ(run.languagePicked, 0);  // the tapped entry of the open list: the current language
    EXPECT_EQ(run.effects, 1);
    EXPECT_EQ(run.music, "sounds/bgm_normal.mp3");
}

TEST(ShowcaseApplication, TapsOnTheTabBarTurnThePagesAndTheDragScrollsTheGridOnlyWhileItShows) {
    // Pages turn at 2.5 s and 5 s: the grid shows in between, the toolkit page after.
    const ShowcaseRun turning = runShowcase({6.0f, 0});
    EXPECT_TRUE(turning.ended);
    EXPECT_EQ(turning.shownPage, 3);
    EXPECT_EQ(turning.presses, 1);
    // The exact distance depends on the drag's path, so the test asks only for a clear movement.
    // The run on the first page below must give exactly zero.
    EXPECT_GT(turning.gridScrolled, 100.0f);

    // On the first page the grid stays hidden, so the finger never reaches it.
    const ShowcaseRun fixed = runShowcase({3.0f, 1});
    EXPECT_EQ(fixed.shownPage, 1);
    EXPECT_EQ(fixed.presses, 0);
    EXPECT_EQ(fixed.gridScrolled, 0.0f);
}

}  // namespace
