#pragma once
// Set-up of the skill, mode and duel tests: on top of the battle test data, a championship stage,
// survival and boss-rush levels, and helpers that write a downloaded replay.

#include <string>

#include "BattleTestKit.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BattleServices.h"

namespace battle_test {

// Championship stage 1: start cups 1000 at 30 s, level-up at 120 s; mission 11.
constexpr int DUEL_STAGE = 1;

// Adds the championship, survival and boss-rush tables to the loaded test data.
void loadDuelData();

class RecordingTransport final : public ChampionshipTransport {
public:
    std::string path;  // the download path handed out
    std::vector<std::string> uploads;
    std::vector<int> cupChanges;
    std::string getDownloadPath() override { return path; }
    void uploadReplay(const std::string& file) override { uploads.push_back(file); }
    void keepCupChange(int offset) override { cupChanges.push_back(offset); }
};

class DuelTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A replay text of the stage and time with the given extra members (JSON text after a comma).
    static std::string replayText(int time, const std::string& extra = "", int stage = DUEL_STAGE);
    // Writes the text gzip-compressed (or as it stands) where the download lies.
    void writeDownload(const std::string& text, bool gzip = true);
    void setOwnCups(int cups);

    RecordingTransport transport_;
};

}  // namespace battle_test
