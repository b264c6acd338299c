// Saving under a failing or crashing file layer: the last good save always survives.

#include <gtest/gtest.h>

#include <set>

#include "document/GameDocument.h"
#include "document/MaterialSaver.h"
#include "engine/base/Log.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

using test_support::readRaw;
using test_support::writeRaw;

MaterialSaver* materials() {
    return static_cast<MaterialSaver*>(GameDocument::getInstance()->getSaver(MaterialSaver::NAME));
}

void setCoins(int coins) { materials()->updateMaterial(101, coins - materials()->getMaterialCount(101)); }

// Loads the files as a fresh start would and returns the coins found; fails on any other source.
int coinsAfterRestart() {
    GameDocument& doc = *GameDocument::getInstance();
    doc.load();
    EXPECT_EQ(doc.getLoadSource(), GameDocument::Source::Document);
    return materials()->getMaterialCount(101);
}

class SaveFaults : public ::testing::Test {
protected:
    void SetUp() override {
        GameDocument& doc = *GameDocument::getInstance();
        doc.init();
        doc.load();
        setCoins(777);
        ASSERT_TRUE(doc.save());
        goodText = readRaw(dir / "doc");
    }

    test_support::ScratchDir dir;
    std::string goodText;
};

TEST_F(SaveFaults, EveryFailingStepKeepsThePreviousSave) {
    const engine::FileOp ops[] = {engine::FileOp::OpenForWrite, engine::FileOp::Write, engine::FileOp::Sync,
                                  engine::FileOp::Close, engine::FileOp::Rename};
    for (engine::FileOp op : ops) {
        for (int nth : {1, 2}) {
            SCOPED_TRACE(std::string(engine::fileOpName(op)) + " call " + std::to_string(nth));
            writeRaw(dir / "doc", goodText);
            coinsAfterRestart();
            engine::FaultInjectingFileSystem faults;
            // A successful save makes two writes: the document, then the save it replaced as the
            // backup; so the second save's document write is the third call.
            faults.failOn(op, nth == 1 ? 1 : 3);
            const int lastGood = nth == 1 ? 777 : 801;
            {
                engine::ScopedFileSystem use(faults);
                if (nth == 2) {
                    setCoins(801);
                    ASSERT_TRUE(GameDocument::getInstance()->save());
                }
                setCoins(999);
                EXPECT_FALSE(GameDocument::getInstance()->save()) << "a failed save is reported";
            }
            EXPECT_EQ(materials()->getMaterialCount(101), 999) << "memory keeps the change";
            // Only a complete copy (the rename failed) may stay behind as "doc.tmp".
            EXPECT_EQ(test_support::exists(dir / "doc.tmp"), op == engine::FileOp::Rename);
            EXPECT_EQ(coinsAfterRestart(), lastGood);
        }
    }

    setCoins(999);
    ASSERT_TRUE(GameDocument::getInstance()->save()) << "with the layer healthy again the save goes through";
    EXPECT_EQ(coinsAfterRestart(), 999);
}

// A crash after any byte of the new temporary file, or at the rename, leaves a state that loads
// either the old or the new progress, never a new empty document.
TEST_F(SaveFaults, CrashAtAnyPointLoadsTheOldOrTheNewSave) {
    setCoins(888);
    const size_t total = GameDocument::getInstance()->getData().size();
    std::set<size_t> cuts = {0, 1, total - 1, total};
    for (size_t k = 0; k < total; k += total / 2000 + 1) cuts.insert(k);
    std::set<int> seen;
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        writeRaw(dir / "doc", goodText);
        coinsAfterRestart();
        setCoins(888);
        engine::FaultInjectingFileSystem faults;
        faults.crashAfterBytes(cut);
        {
            engine::ScopedFileSystem use(faults);
            GameDocument::getInstance()->save();
        }
        const int coins = coinsAfterRestart();
        EXPECT_TRUE(coins == 777 || coins == 888) << coins;
        if (cut < total) {
            EXPECT_EQ(coins, 777);
        }
        seen.insert(coins);
    }
    EXPECT_EQ(seen, (std::set<int>{777, 888}));

    writeRaw(dir / "doc", goodText);
    coinsAfterRestart();
    setCoins(888);
    engine::FaultInjectingFileSystem faults;
    faults.failOn(engine::FileOp::Rename);
    {
        engine::ScopedFileSystem use(faults);
        EXPECT_FALSE(GameDocument::getInstance()->save());
    }
    EXPECT_EQ(coinsAfterRestart(), 777);
}

// One damaged byte anywhere in the save, a cut, or a trailing newline costs at most the last
// save's progress: the load falls back to the backup, never to a new player.
TEST_F(SaveFaults, ADamagedSaveFallsBackToTheSaveBefore) {
    GameDocument& doc = *GameDocument::getInstance();
    setCoins(801);
    ASSERT_TRUE(doc.save());
    setCoins(999);
    ASSERT_TRUE(doc.save());
    const std::string latest = readRaw(dir / "doc");
    ASSERT_TRUE(test_support::exists(dir / "doc.bak"));
    std::vector<std::pair<std::string, std::string>> damaged = {{"trailing newline", latest + "\n"}, {"empty", ""}};
    for (size_t at = 0; at < latest.size(); at += latest.size() / 1500 + 1) {
        std::string flipped = latest;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x20);
        damaged.emplace_back("byte " + std::to_string(at) + " flipped", flipped);
        damaged.emplace_back("cut at " + std::to_string(at), latest.substr(0, at));
    }
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        writeRaw(dir / "doc", text);
        doc.load();
        ASSERT_NE(doc.getLoadSource(), GameDocument::Source::New);
        const int coins = materials()->getMaterialCount(101);
        EXPECT_TRUE(coins == 999 || (coins == 801 && doc.getLoadSource() == GameDocument::Source::Backup)) << coins;
    }
    engine::setLogSink({});
}

// A save that fails leaves the document unsaved: it says so once, and the next save point or the
// game leaving the foreground writes it.
TEST_F(SaveFaults, AFailedSaveIsRetriedAndLoggedOnce) {
    GameDocument& doc = *GameDocument::getInstance();
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    setCoins(999);
    {
        engine::FaultInjectingFileSystem faults;
        faults.failAlways(engine::FileOp::Write, 28 /* ENOSPC */);
        engine::ScopedFileSystem use(faults);
        EXPECT_FALSE(doc.save());
        EXPECT_TRUE(doc.isUnsaved());
        EXPECT_FALSE(doc.saveIfUnsaved());
    }
    engine::setLogSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("No space left on device"), std::string::npos) << errors[0];
    EXPECT_TRUE(doc.saveIfUnsaved());
    EXPECT_FALSE(doc.isUnsaved());
    EXPECT_EQ(coinsAfterRestart(), 999);
}

// A first save that fails on a new player does not claim that a previous save file is kept.
TEST(FirstSaveFault, SaysThatThereIsNoSaveFileYet) {
    test_support::ScratchDir dir;
    GameDocument& doc = *GameDocument::getInstance();
    doc.init();
    doc.load();
    ASSERT_EQ(doc.getLoadSource(), GameDocument::Source::New);
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    {
        engine::FaultInjectingFileSystem faults;
        faults.failAlways(engine::FileOp::Write, 28 /* ENOSPC */);
        engine::ScopedFileSystem use(faults);
        EXPECT_FALSE(doc.save());
    }
    engine::setLogSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("there is no save file yet"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("previous save file is kept"), std::string::npos) << errors[0];
    // The player is told once, and again when saving fails after it had worked once more.
    using Notices = std::vector<GameDocument::Notice>;
    EXPECT_EQ(doc.takeNotices(), Notices{GameDocument::Notice::CannotSave});
    EXPECT_EQ(doc.takeNotices(), Notices{});
    EXPECT_TRUE(doc.saveIfUnsaved());
    EXPECT_EQ(doc.takeNotices(), Notices{});
    {
        engine::FaultInjectingFileSystem faults;
        faults.failAlways(engine::FileOp::Rename, 28 /* ENOSPC */);
        engine::ScopedFileSystem use(faults);
        EXPECT_FALSE(doc.save());
    }
    EXPECT_EQ(doc.takeNotices(), Notices{GameDocument::Notice::CannotSave});
    EXPECT_TRUE(doc.saveIfUnsaved());
}

}  // namespace
