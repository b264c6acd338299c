#pragma once
// Shared set-up of the battle model tests: a small configuration and monster data, a document
// bound to instance 0 in a scratch writable directory, a campaign selection and recording
// result hooks, and a mission whose state the test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleServices.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterListener.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "document/GameDocument.h"
#include "managers/MissionManager.h"
#include "tests/support/TempDir.h"

namespace battle_test {

// Monster ids of the test configuration (their model ids in brackets).
constexpr int WALKER = 101;     // melee (101), 100 hp, attack 10 every 1 s, range 20, speed 40
constexpr int DROPPER = 102;    // melee with the drop reaction (102), freeze resist 1000, palsy 500
constexpr int BOSS = 901;       // melee (901), 1000 hp
constexpr int NO_SPRITE = 150;  // model 777, which has no sprite data
constexpr int SHOOTER = 160;    // ranged (160), attack offset (20, 100)

// Loads the test tables and sprite data (again on every call: tests may change them).
void loadTestData();

class TestDifficulty final : public SelectedDifficulty {
public:
    int value = 0;
    int getDifficultTabId() override { return value; }
};

class RecordingUpload final : public DocumentUpload {
public:
    int uploads = 0;
    void uploadDocument(bool) override { ++uploads; }
};

// A mission whose finished flag and spawns the test controls.
class ScriptedMission final : public MissionBase {
public:
    bool finishedFlag = false;
    bool loaded = true;
    std::vector<int> processed;  // win flags handed to processResult

    void init(int stageId, int missionId, int battleIndex) override {
        MissionBase::init(stageId, missionId, battleIndex);
        normalIds_ = {WALKER};
        totalTime_ = 60000;
    }
    bool isFinished() override { return finishedFlag; }
    bool isLoaded() const override { return loaded; }
    void processResult(bool win) override { processed.push_back(win ? 1 : 0); }
};

class RecordingMonsterListener final : public MonsterListener {
public:
    std::vector<std::pair<int, bool>> hits;
    std::vector<bool> deaths;
    void onBehit(int damage, bool critical) override { hits.emplace_back(damage, critical); }
    void onDie(bool animate) override { deaths.push_back(animate); }
};

// Test data, a bound document, the selection and hooks; torn down in reverse.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A battle of index 0 in stage mode 0 with a scripted mission (held by the battle).
    BattleModel& scriptedBattle(int stageMode = 0, int64_t seed = 7);
    // One monster spawned now at (x, y).
    MonsterModel& spawn(int monsterId, float x, float y, float hpRate = 1, float atkRate = 1, int bossFlag = 0);
    // Steps the battle by n frames of dt.
    void step(int frames, float dt);
    // The reached stage of the difficulty and its exp; the main mission becomes the current one.
    void playMainMission(int stageId, int exp = 0);
    // The weekly-mission exp of a kind (its item is created by SetUp for kinds 2 and 5).
    int weeklyExp(int kind);

    test_support::TempDir scratch_;
    std::unique_ptr<GameDocument> document_;
    TestDifficulty difficulty_;
    RecordingUpload upload_;
    std::unique_ptr<BattleModel> battle_;
    ScriptedMission* mission_ = nullptr;
};

}  // namespace battle_test
