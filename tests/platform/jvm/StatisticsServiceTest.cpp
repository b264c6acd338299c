// What the statistics service reports to the Java side, read from the stand-in's record.

#include <gtest/gtest.h>

#include "document/DocumentServices.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserSettings.h"
#include "managers/ManagerHooks.h"
#include "platform/PlatformServices.h"
#include "platform/StatisticsService.h"
#include "tests/platform/jvm/EmbeddedJvm.h"
#include "tests/support/TempDir.h"

namespace {

using Calls = std::vector<std::string>;

// Runs the service against a new document in a temporary directory, loaded and then attached to
// slot 0 of GameDataMgr. The tests read what reached the Java side with takeCalls(), which also
// empties the record, so a second takeCalls() shows just what came after the first.
class Statistics : public test_support::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        engine::FileUtils::getInstance().setWritablePath(dir_.path());
        GameDocument::getInstance()->init();
        GameDocument::getInstance()->load();
        GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
        setStage(1);
        // The service reports a cached stage, not the document's present one. Refreshing it here
        // starts a test with 1 in both places; a test that changes the stage has to refresh it
        // again, as the first one does.
        stats()->setStageId();
    }
    void TearDown() override {
        // The hooks and the document are singletons that outlive the test, so both are detached
        // before the base class takes its part down.
        PlatformServices::unregisterAll();
        GameDataMgr::getInst(0)->setup(nullptr);
        JvmTest::TearDown();
    }
    static StatisticsService* stats() { return StatisticsService::getInstance(); }
    static void setStage(int stageId) {
        static_cast<MissionStageSaver*>(GameDocument::getInstance()->getSaver(MissionStageSaver::NAME))
            ->setDifficultStageId(0, stageId);
    }
    static void setVipLevel(int level) {
        static_cast<PlayerSaver*>(GameDocument::getInstance()->getSaver(PlayerSaver::NAME))->setVipLevel(level);
    }

    test_support::TempDir dir_;
};

TEST_F(Statistics, ReportsPassTheFiltersAndCarryTheCachedStage) {
    setStage(14);
    stats()->setStageId();
    stats()->init();
    // This call is dropped and the next one arrives as levelEnd. That report carries the id it was
    // given, 214, while the pay, currency and item reports start with the cached stage 14.
    stats()->stage(214, false, true, 10, false);
    stats()->stage(214, false, true, 11, true);
    stats()->pay("order-1", "quorvanti_crystal_499", 499);
    // A get marked 99 is dropped, and so is one with amount 0; just the third call passes. For a
    // use, 99 is no obstacle: 70 of currency 101 still arrives below.
    stats()->currencyGet(100, 50, 99);
    stats()->currencyGet(100, 0, 3);
    stats()->currencyGet(100, 50, 3);
    stats()->currencyUse(101, 0, 4);
    stats()->currencyUse(101, 70, 99);
    stats()->itemGet(3001, 2, 99);
    stats()->itemGet(3001, 2, 5);
    stats()->itemUse(3001, -1);
    stats()->itemUse(3001, 1);
    // The Java side has no separate call for this one in the record: it arrives as
    // customCountEventWithValue with value 0.
    stats()->customCountEventWithTime(6);
    EXPECT_EQ(takeCalls(), (Calls{
                               "VostrelStats.setDataVersion(8)",
                               "VostrelStats.levelEnd(214, false, true, 11, true)",
                               R"(VostrelStats.pay(14, "order-1", "quorvanti_crystal_499", 499))",
                               "VostrelStats.currencyGet(14, 100, 50, 3)",
                               "VostrelStats.currencyUse(14, 101, 70, 99)",
                               "VostrelStats.itemGet(14, 3001, 2, 5)",
                               "VostrelStats.itemUse(14, 3001, 1)",
                               "VostrelStats.customCountEventWithValue(6, 0)",
                           }));
}

TEST_F(Statistics, TheCurrentLevelIsReportedOnceTheStageIsReachedAndOnlyOnce) {
    stats()->onDocumentLoaded();
    EXPECT_EQ(takeCalls(), Calls{"VostrelStats.setIsPay(false)"}) << "stage 1: no current level yet";
    // The sent mark must stay unset while the level is held back, or the report for stage 2 would
    // be suppressed.
    EXPECT_FALSE(engine::UserSettings::getInstance().getBool(StatisticsService::KEY_CURRENT_LEVEL_SENT));

    setStage(2);
    // Two loads at stage 2 give one report. The paying flag is missing from the record because the
    // first load above already sent it.
    stats()->onDocumentLoaded();
    stats()->onDocumentLoaded();
    EXPECT_EQ(takeCalls(), Calls{"VostrelStats.setCurrentLevel(2)"});
    EXPECT_TRUE(engine::UserSettings::getInstance().getBool(StatisticsService::KEY_CURRENT_LEVEL_SENT));
}

TEST_F(Statistics, ThePayingFlagIsTheOneOfTheFirstLoad) {
    stats()->checkIsPay();
    // The level rises after the flag went out as false, and the second check stays silent: the
    // stored mark decides, not the current value.
    setVipLevel(3);
    stats()->checkIsPay();
    EXPECT_EQ(takeCalls(), Calls{"VostrelStats.setIsPay(false)"});

    // Removing the mark makes the next check evaluate the level again, and level 3 now counts as
    // paying.
    engine::UserSettings::getInstance().remove(StatisticsService::KEY_IS_PAY_SENT);
    stats()->checkIsPay();
    EXPECT_EQ(takeCalls(), Calls{"VostrelStats.setIsPay(true)"});
}

TEST_F(Statistics, MaterialChangesOfTheDocumentReachTheServiceOnceRegistered) {
    GameDataMgr::getInst(0)->updateMaterial(100, 30, 2);
    EXPECT_TRUE(takeCalls().empty()) << "nothing registered yet";

    PlatformServices::registerAll();
    GameDataMgr::getInst(0)->updateMaterial(100, 30, 2);
    // The sign picks the report: -20 goes out as a currencyUse of 20, and +30 as a currencyGet.
    // The leading 1 is the stage cached in SetUp.
    GameDataMgr::getInst(0)->updateMaterial(101, -20, 7);
    EXPECT_EQ(takeCalls(),
              (Calls{"VostrelStats.currencyGet(1, 100, 30, 2)", "VostrelStats.currencyUse(1, 101, 20, 7)"}));
}

}  // namespace
