// Missions and energy: the main mission per difficulty, branch-mission searches, the mission
// energy on the device clock and its purchases, and the combat-mode attempts.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/util/EventDef.h"
#include "config/BatteryPriceConfig.h"
#include "config/EventWeeklyMissionConfig.h"
#include "config/MissionCubeSetConfig.h"
#include "config/MissionInfoConfig.h"
#include "config/StageInfoConfig.h"
#include "config/VipRankConfig.h"
#include "document/CombatItemSaver.h"
#include "document/GameEventSaver.h"
#include "document/MissionItemSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "document/WeeklyMissionItemSaver.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/MissionManager.h"
#include "managers/ResultCode.h"
#include "tests/managers/ClockZones.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using clock_zones::local;
using test_support::ConfigFixture;
using test_support::DocumentFixture;
using test_support::RecordingHooks;

// Material ids as the document's setMaterial and getMaterial take them; the energy tests below pay
// with one or the other.
constexpr int CRYSTAL = 100;
constexpr int BATTERY = 1301;

// Stands in for the screen that picks the difficulty. The manager keeps a raw pointer to it, so
// the destructor must clear the registration, or the singleton would point at a dead object in the
// next test.
class Difficulty : public SelectedDifficulty {
public:
    Difficulty() { MissionManager::setSelectedDifficulty(this); }
    ~Difficulty() override { MissionManager::setSelectedDifficulty(nullptr); }
    int getDifficultTabId() override { return tab; }
    int tab = 0;
};

// Collects the (stage id, mission id) pairs the manager hands over, in call order. It registers
// itself for its own lifetime, so a test declares it just before the claims it wants to see.
class RecordingClaim : public CampaignMissionClaim {
public:
    RecordingClaim() { MissionManager::setCampaignMissionClaim(this); }
    ~RecordingClaim() override { MissionManager::setCampaignMissionClaim(nullptr); }
    void processWonMission(int stageId, int missionId) override { claims.emplace_back(stageId, missionId); }
    std::vector<std::pair<int, int>> claims;
};

class MissionTest : public clock_zones::ZonedTest {
protected:
    void SetUp() override {
        // Each stage differs in energy cost and mission ids, so an answer shows which row it came
        // from. Stage 100 is the highest row, with no boss missions and an empty search list, and
        // the ids between 2 and 100 are missing.
        config_.load<StageInfoConfig>(R"([
          {"stage_id":1,"energy_cost":6,"mission_exp":10,"normal_mission":11,"boss_mission":12,"boss_hard":13,
           "boss_nightmare":14,"search_mission":"501|502"},
          {"stage_id":2,"energy_cost":7,"mission_exp":10,"normal_mission":21,"boss_mission":22,"boss_hard":23,
           "boss_nightmare":24,"search_mission":"503"},
          {"stage_id":100,"energy_cost":9,"mission_exp":10,"normal_mission":91,"search_mission":""}])");
        config_.load<MissionInfoConfig>(R"([
          {"mission_id":11,"mission_type":0,"scene_id":3,"reward_id":700},
          {"mission_id":501,"mission_type":1,"scene_id":2,"reward_id":701},
          {"mission_id":502,"mission_type":1,"scene_id":4,"reward_id":702},
          {"mission_id":503,"mission_type":2,"scene_id":5,"reward_id":703}])");
        // Type 1 has three entries but two distinct cubes, since 6 is listed twice; type 2 has a
        // single cube, which one held mission is enough to use up.
        config_.load<MissionCubeSetConfig>(
            R"([{"mission_type":1,"map_cube_id":4},{"mission_type":1,"map_cube_id":6},
                {"mission_type":1,"map_cube_id":6},{"mission_type":2,"map_cube_id":9}])");
        // The "battery" column is the number of crystal purchases a day, 3 at level 0 and 5 at
        // level 1; "energy_max" is the cap that regaining stops at.
        config_.load<VipRankConfig>(
            R"([{"level":0,"energy_max":30,"battery":3},{"level":1,"energy_max":40,"battery":5}])");
        config_.load<BatteryPriceConfig>(R"([{"num":1,"price":50},{"num":2,"price":100},{"num":3,"price":200}])");
        mgr_->init();
    }
    MissionStageSaver* missions() { return doc_.data()->getMissionSaver(); }
    // Writes the saver directly, so a test can set up any count and time without the manager's own
    // rules changing them.
    void setEnergy(int count, int64_t time) {
        missions()->setEnergyCount(count);
        missions()->setEnergyTime(time);
    }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    Difficulty difficulty_;
    // The device clock stands still at local noon until a test moves it, which is what makes the
    // exact seconds expected below possible.
    test_support::DeviceClock clock_{local(2027, 6, 10, 12)};
    MissionManager* mgr_ = MissionManager::getInstance();
};

// One point takes 360 seconds. After 1000 seconds two points are due (720 seconds) and 280 seconds
// are left over.
TEST_P(MissionTest, EnergyRegainsOnePointPerPeriodUpToTheCap) {
    const int64_t now = local(2027, 6, 10, 12);
    setEnergy(10, now - 1000);
    mgr_->updateEnergy();
    EXPECT_EQ(mgr_->getEnergy(), 12);
    // The stored time moves forward by the whole periods used, not to now, so the 280 seconds
    // already waited still count and the next point is 360 - 280 = 80 seconds away.
    EXPECT_EQ(missions()->getEnergyTime(), now - 280);
    EXPECT_EQ(mgr_->getNextEnergyRecoverLeft(), 80);
    EXPECT_EQ(hooks_.callsStartingWith("reddot energy").size(), 1u);

    // At the cap nothing is regained and the time stays; spending from the cap restarts it.
    setEnergy(30, now - 86400);
    mgr_->updateEnergy();
    EXPECT_EQ(mgr_->getEnergy(), 30);
    EXPECT_EQ(missions()->getEnergyTime(), now - 86400);
    EXPECT_EQ(mgr_->getNextEnergyRecoverLeft(), 0);
    // Without the restart, the day-old time would give back the spent points at the next update.
    // 30 - 5 leaves 25, and a full period of 360 seconds begins now.
    EXPECT_EQ(mgr_->costEnergy(5), 1);
    EXPECT_EQ(missions()->getEnergyTime(), now);
    EXPECT_EQ(mgr_->getNextEnergyRecoverLeft(), 360);
    // One more than the 25 points held: the cost is refused with 0 and nothing is taken, not even
    // a part.
    EXPECT_EQ(mgr_->costEnergy(26), 0);
    EXPECT_EQ(mgr_->getEnergy(), 25);
}

// Counts and times from a save of any value, at once and without overflow: a time before every
// clock is long past, one after it still to come.
TEST_P(MissionTest, StoredEnergyAndExpiryOfAnyValue) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int kLong = std::numeric_limits<int>::max();
    setEnergy(20, local(2027, 6, 10, 12));
    // A search supplies a real branch mission, so that each stored value can be tried both as an
    // energy time and as that mission's expiry time.
    ASSERT_EQ(mgr_->searchMission(), 0);
    const int seq = missions()->getMissions().begin()->first;
    // A time of 0 under a count of -2000000000 adds one point per 360 seconds since the epoch,
    // about five million, so the count is still far below zero and below the cap. Times near the
    // int64 maximum give waits that don't fit an int and are reported as the int maximum.
    const struct {
        int count;
        int64_t stored;
        int energy;
        int recoverLeft;
        int expireLeft;
    } cases[] = {
        {10, kMin, 30, 0, 0},
        {10, kMin + 1, 30, 0, 0},
        {-2000000000, kMin, 30, 0, 0},
        {-2000000000, 0, -2000000000 + int(local(2027, 6, 10, 12) / 360), 360 - int(local(2027, 6, 10, 12) % 360), 0},
        {10, kMax, 10, kLong, kLong},
        {10, kMax - 300, 10, kLong, kLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.stored));
        setEnergy(c.count, c.stored);
        mgr_->updateEnergy();
        EXPECT_EQ(mgr_->getEnergy(), c.energy);
        EXPECT_EQ(mgr_->getNextEnergyRecoverLeft(), c.recoverLeft);
        // The same value now serves as an expiry: the far past leaves 0 seconds, never a negative
        // number, and the far future the int maximum.
        missions()->getMissionItem(seq)->setExpireTime(c.stored);
        EXPECT_EQ(mgr_->getMissionExpireLeft(seq), c.expireLeft);
    }
}

// The price follows the number of purchases already made that day: 50, 100, then 200, which takes
// 350 of the 1000 crystals. Each purchase adds 25 points to the 20 at the start.
TEST_P(MissionTest, PurchasesPerLocalDayWithBatteriesAside) {
    doc_.setMaterial(CRYSTAL, 1000);
    doc_.setMaterial(BATTERY, 1);
    EXPECT_EQ(mgr_->getEnergyBuyTimesLeft(), 3);
    const int prices[] = {50, 100, 200};
    for (int price : prices) {
        EXPECT_EQ(mgr_->getEnergyPrice(), price);
        ASSERT_EQ(mgr_->buyEnergy(false), ResultCode::OK);
    }
    EXPECT_EQ(doc_.data()->getMaterial(CRYSTAL), 650);
    EXPECT_EQ(mgr_->getEnergy(), 20 + 75);
    // The whole document is compared as text, so a refusal that changed any stored field would
    // show up here.
    const std::string before = doc_.text();
    EXPECT_EQ(mgr_->buyEnergy(false), ResultCode::AT_MAXIMUM);
    EXPECT_EQ(doc_.text(), before);
    // The crystal purchases of the day are used up, yet a battery still works: it isn't counted
    // against them. It adds another 25, 95 + 25 = 120, against a cap of 30.
    EXPECT_EQ(mgr_->buyEnergy(true), ResultCode::OK);
    EXPECT_EQ(mgr_->getEnergy(), 120);  // never clipped to the cap
    EXPECT_EQ(mgr_->buyEnergy(true), ResultCode::NOT_ENOUGH_MATERIAL);

    // The last second of the local day still belongs to the old count; the next one, local
    // midnight, brings all three purchases back.
    clock_.setSeconds(local(2027, 6, 10, 23, 59, 59));
    EXPECT_EQ(mgr_->getEnergyBuyTimesLeft(), 0);
    clock_.setSeconds(local(2027, 6, 11, 0, 0));
    EXPECT_EQ(mgr_->getEnergyBuyTimesLeft(), 3);
    // A fourth purchase of a day repeats the last row's price.
    missions()->setEnergyBuyTimes(3);
    // Level 1 allows five purchases a day, so the fourth is open and its price can be asked for,
    // although the table ends at the third.
    saverOf<PlayerSaver>()->setVipLevel(1);
    EXPECT_EQ(mgr_->getEnergyPrice(), 200);
    // One crystal short of the price of 200.
    doc_.setMaterial(CRYSTAL, 199);
    EXPECT_EQ(mgr_->buyEnergy(false), ResultCode::NOT_ENOUGH_CRYSTAL);
}

TEST_P(MissionTest, AVipLevelPastAShortenedTableTakesItsHighestRowAndNoPriceTableRefusesCrystals) {
    doc_.setMaterial(CRYSTAL, 1000);
    saverOf<PlayerSaver>()->setVipLevel(7);
    // The table ends at level 1, so level 7 reads that row: a cap of 40 and five purchases.
    EXPECT_EQ(mgr_->getEnergyFull(), 40);
    EXPECT_EQ(mgr_->getEnergyBuyTimesLeft(), 5);
    saverOf<PlayerSaver>()->setVipLevel(0);
    config_.load<BatteryPriceConfig>("[]");
    // With no price row the price is -1. The purchase must be refused on that, because a negative
    // cost would otherwise pass any check of the balance.
    EXPECT_EQ(mgr_->getEnergyPrice(), -1);
    const std::string before = doc_.text();
    EXPECT_EQ(mgr_->buyEnergy(false), ResultCode::AT_MAXIMUM);
    EXPECT_EQ(doc_.text(), before);
}

// A stage's normal mission stands until its experience reaches "mission_exp", here 10; from then
// on the boss mission is the main one, taken from the column of the selected difficulty.
TEST_P(MissionTest, MainMissionByDifficultyAndExperience) {
    missions()->setDifficultStageId(0, 1);
    EXPECT_EQ(mgr_->getMainMissionId(), 11);
    EXPECT_FALSE(mgr_->isMainBossMission());
    const struct {
        int difficulty;
        int mission;
    } bosses[] = {{0, 12}, {1, 13}, {2, 14}};
    for (const auto& b : bosses) {
        difficulty_.tab = b.difficulty;
        missions()->setDifficultStageId(b.difficulty, 1);
        missions()->setDifficultExp(b.difficulty, 10);
        EXPECT_EQ(mgr_->getMainMissionId(), b.mission);
        EXPECT_TRUE(mgr_->isMainBossMission());
    }
    difficulty_.tab = 0;
    // Stage 120 lies past the last row. There is no main mission (0), but the stage row falls back
    // to the highest one, 100, and with it the energy cost of 9.
    missions()->setDifficultStageId(0, 120);
    EXPECT_EQ(mgr_->getMainMissionId(), 0);
    EXPECT_TRUE(mgr_->isMapClear(120));
    EXPECT_EQ(mgr_->getNormalStageConfigItem(0)->getConfigId(), 100);
    EXPECT_EQ(mgr_->getCostEnergy(), 9);
    // Stage 0 lies before the first row and has no such fallback: the row is null, the cost comes
    // from the manager's constant and there is no branch mission.
    missions()->setDifficultStageId(0, 0);
    EXPECT_EQ(mgr_->getNormalStageConfigItem(0), nullptr);
    EXPECT_EQ(mgr_->getCostEnergy(), MissionManager::MISSION_SEARCH_COST_ENERGY);
    EXPECT_EQ(mgr_->getBranchMission(), -1);

    // All three answers depend on the stage reached in difficulty 0: from 25 on the second
    // difficulty opens, from 50 on the third.
    const struct {
        int stage;
        bool hard;
        bool nightmare;
    } unlocks[] = {{24, false, false}, {25, true, false}, {50, true, true}};
    for (const auto& u : unlocks) {
        missions()->setDifficultStageId(0, u.stage);
        EXPECT_TRUE(mgr_->isDifficultUnlock(0));
        EXPECT_EQ(mgr_->isDifficultUnlock(1), u.hard) << u.stage;
        EXPECT_EQ(mgr_->isDifficultUnlock(2), u.nightmare) << u.stage;
    }
}

TEST_P(MissionTest, SearchesHoldTwoMissionsOnDistinctCubes) {
    setEnergy(20, local(2027, 6, 10, 12));
    ASSERT_EQ(mgr_->searchMission(), 0);
    ASSERT_EQ(mgr_->searchMission(), 0);
    // Two searches at the stage's cost of 6 each: 20 - 12 = 8. The clock stands still, so no point
    // is regained in between.
    EXPECT_EQ(mgr_->getEnergy(), 8);
    const auto& held = missions()->getMissions();
    ASSERT_EQ(held.size(), 2u);
    std::vector<int> cubes;
    for (const auto& [seq, branch] : held) {
        cubes.push_back(branch->getCubeId());
        EXPECT_EQ(mgr_->getMissionExpireLeft(seq), 1800);
    }
    // Cube 6 is listed twice for the type, so two missions may hold it.
    for (int cube : cubes) EXPECT_TRUE(cube == 4 || cube == 6);
    // Cube 4 is listed once. Checking the second mission when the first has cube 4 is enough to
    // rule out that both hold it.
    if (cubes[0] == 4) {
        EXPECT_NE(cubes[1], 4);
    }

    const std::string before = doc_.text();
    // Code 5 is the answer when there is nothing to find, here because two missions are held
    // already. It must come before the energy is taken.
    EXPECT_EQ(mgr_->searchMission(), 5);
    EXPECT_EQ(doc_.text(), before);

    test_support::EventRecorder events({EventDef::UI_dailyMissionUpdate});
    // The missions last 1800 seconds from 12:00:00, so this is one second past their end. Both go
    // in one update, with a single event.
    clock_.setSeconds(local(2027, 6, 10, 12, 30, 1));
    mgr_->updateMissions();
    EXPECT_TRUE(missions()->getMissions().empty());
    EXPECT_EQ(events.events.size(), 1u);
    // One point below the cost of 6. The time is set to now so that no point is regained; code 4
    // means too little energy.
    setEnergy(5, local(2027, 6, 10, 12, 30, 1));
    EXPECT_EQ(mgr_->searchMission(), 4);
    EXPECT_EQ(mgr_->getEnergy(), 5);
}

TEST_P(MissionTest, SearchWithNothingToFindIsRefusedBeforeTheEnergy) {
    setEnergy(20, local(2027, 6, 10, 12));
    missions()->setDifficultStageId(0, 100);  // empty "search_mission"
    EXPECT_EQ(mgr_->searchMission(), 5);
    missions()->setDifficultStageId(0, 2);  // type 2 has the one cube 9
    // The mission expires at 13:00, so at noon it still holds cube 9 and none is left for type 2.
    missions()->addMission(503, local(2027, 6, 10, 13), 9);
    EXPECT_EQ(mgr_->allocMissionCube(503), -1);
    EXPECT_EQ(mgr_->searchMission(), 5);
    EXPECT_EQ(mgr_->getEnergy(), 20);
}

TEST_P(MissionTest, CurrentMissionAndClaimWithoutBattle) {
    missions()->setDifficultStageId(0, 1);
    EXPECT_EQ(mgr_->getCurrentBattleBg(), 3);
    EXPECT_EQ(mgr_->getCurrentMissionId(), 11);
    missions()->addMission(502, local(2027, 6, 10, 13), 4);
    // Branch missions are taken by their sequence number, not by mission id: number 1 is the 502
    // just added.
    mgr_->takeMission(1);
    EXPECT_EQ(mgr_->getCurrentMissionId(), 502);
    EXPECT_FALSE(mgr_->isMainMission());
    mgr_->takeMission(7);  // no such branch mission: the mission id stays
    EXPECT_EQ(mgr_->getCurrentMissionId(), 502);
    // Sequence number 0 stands for the main mission, so this is the reward of mission 11.
    EXPECT_EQ(mgr_->getMissionRewardId(0), 700);
    EXPECT_EQ(mgr_->getMissionType(502), 1);

    RecordingClaim claim;
    test_support::EventRecorder events(
        {EventDef::UI_dailyMissionUpdate, EventDef::UI_updateMainMission, EventDef::UI_updateMaterial});
    mgr_->claimMissionReward(1);
    // No mission has number 9. The claim is still passed on, with mission id 0 beside the stage,
    // and events are still sent: six in all for the two claims.
    mgr_->claimMissionReward(9);
    EXPECT_EQ(claim.claims, (std::vector<std::pair<int, int>>{{1, 502}, {1, 0}}));
    EXPECT_EQ(events.events.size(), 6u);
}

TEST_P(MissionTest, CombatAttemptsAreSpentWhenTheBattleEnds) {
    // The weekly row counts missions of type 3, whose running value is read near the end of the
    // test.
    config_.load<EventWeeklyMissionConfig>(R"([{"week":1,"mission_type":3,"num":"1","reward":"1"}])");
    test_support::TestServerClock server{local(2027, 6, 10, 12)};
    GameEventMgr::getInstance()->checkWeeklyMissions();
    CombatItemSaver* survival = missions()->createCombatItem(1);
    survival->setNum(0);
    // No attempts left gives 0. With the last argument true the call only asks: two attempts
    // remain two. With false it spends one and adds one to the weekly mission.
    EXPECT_EQ(mgr_->startMission(1, 1, true), 0);
    survival->setNum(2);
    EXPECT_EQ(mgr_->startMission(1, 1, true), 1);
    EXPECT_EQ(survival->getNum(), 2);
    EXPECT_EQ(mgr_->startMission(1, 1, false), 1);
    EXPECT_EQ(survival->getNum(), 1);
    EXPECT_EQ(saverOf<GameEventSaver>()->getWeeklyMissionItemSaver(3)->getExp(), 1);
    EXPECT_EQ(mgr_->startMission(1, 0, false), 1);
}

// Tests written with TEST_P run only when their suite is instantiated, so a zoned fixture needs
// this line. Expected times are built with local() to hold in whichever zone is set.
QV_ZONED_SUITE(MissionTest);

}  // namespace
