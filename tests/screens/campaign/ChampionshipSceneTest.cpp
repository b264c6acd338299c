/*
 * Runs the championship page against a season answer written as JSON in the test, so no server is
 * involved. seasonLeft() feeds that answer to ChampionshipService, and the top bar and the info
 * panel then read the remaining time from the service. The boundary under test is ENDING: with
 * more seconds left the season is in its ending window and Fight is closed, while exactly ENDING
 * seconds already count as the open season. The season has to be set before the scene or the bar
 * is created, and frames() must run before labels and buttons are checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/ChampionshipSaver.h"
#include "engine/core/Layer.h"
#include "managers/ChampionshipMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/ChampionshipService.h"
#include "net/CommonServerService.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/SceneFactory.h"
#include "screens/campaign/ChampionshipInfoPanel.h"
#include "screens/campaign/ChampionshipPage.h"
#include "screens/campaign/ChampionshipRankPanel.h"
#include "screens/campaign/ChampionshipRulePopup.h"
#include "screens/campaign/ChampionshipTopBar.h"
#include "screens/home/EnergySalePopup.h"
#include "tests/screens/campaign/CampaignTestKit.h"
#include "ui/PopupMgr.h"

namespace campaign_test {
namespace {

// Seconds left that separate the two states: ENDING + 1 is still the ending window, ENDING itself
// is the open season.
constexpr int ENDING = ChampionshipService::SEASON_ENDING_TIME;

class ChampionshipSceneTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Only the championship scene is the real one. Any other id gives a plain scene that
        // carries the id, which is enough to check where a tap leads.
        builder = [](int id) -> engine::Scene* {
            if (id == SceneManager::CHAMPIONSHIP) return createGameScene(id);
            return engine::createAutoreleased<scenes_test::IdScene>(id);
        };
        // Full energy lets Fight depend on the season alone; the test that needs a shortage lowers
        // it itself. The 42 cups are what the info panel's label is compared with.
        champion()->setEnergyNum(ChampionshipMgr::ENERGY_MAX);
        champion()->setCup(42);
    }
    static ChampionshipSaver* champion() { return saverOf<ChampionshipSaver>(); }
    // The season answer with `left` seconds of the season left (the server is changing seasons,
    // so nothing is committed or loaded on the way).
    static void seasonLeft(int left) {
        ChampionshipService* service = ChampionshipService::getInst();
        // The answer's server time counts from this request (its reply goes nowhere).
        service->requestSeasonInfo();
        // The service may count a few seconds differently from the JSON, so the end time is
        // corrected by the measured error. If 120 is wanted and the first answer yields 110, end
        // grows to 130 and the second answer lands on 120. Three attempts bound the loop.
        int end = left;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int64_t now = 1'800'000'000;
            service->responseSeasonInfo(0, "{\"curtime\":" + std::to_string(now) + ",\"endtime\":" +
                                               std::to_string(now + end - 10) + ",\"changeflag\":1,\"season\":3}");
            const int got = service->getSeasonLeftDuration();
            if (got == left) return;
            end += left - got;
        }
        // FAIL() leaves this helper but not the calling test, which goes on with the wrong
        // duration and a recorded failure.
        FAIL() << "season left " << service->getSeasonLeftDuration() << " instead of " << left;
    }
    // Null when another scene is running or its screen has a different type, so a test that
    // dereferences it at once relies on go() having reached the championship.
    ChampionshipPage* page() const {
        auto* scene = dynamic_cast<ChampionshipScene*>(director()->getRunningScene());
        return scene != nullptr ? dynamic_cast<ChampionshipPage*>(scene->getScreen()) : nullptr;
    }
    // Returns the first queued popup of type T, or null. An earlier popup of the same type would
    // be found again, which is why the tests clear the queue between taps.
    template <class T>
    static T* queued() {
        for (const auto& popup : PopupMgr::getInstance()->getQueue())
            if (auto* found = dynamic_cast<T*>(popup.get())) return found;
        return nullptr;
    }
    static std::string text(int id) { return StringManager::getInstance()->getString(id); }
};

TEST_F(ChampionshipSceneTest, TheSceneHasItsOwnTopBarAndBothPanels) {
    seasonLeft(ENDING - 100);
    go(SceneManager::CHAMPIONSHIP);
    auto* scene = dynamic_cast<ChampionshipScene*>(director()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getTopBar(), nullptr);  // no common bar titled RANKING
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getTopBar()->getTitle()->getString(), text(TextDefine::COMPETITION));
    const engine::Rect bar = page()->getTopBar()->getBoundingBox();
    const engine::Rect ranking = page()->getRankPanel()->getBoundingBox();
    const engine::Rect info = page()->getInfoPanel()->getBoundingBox();
    // Y grows upwards: the ranking's top edge touches the bar's bottom edge, and the info panel
    // ends at the page's right edge. The two panels may overlap by at most one unit.
    EXPECT_FLOAT_EQ(ranking.getMaxY(), bar.getMinY());
    EXPECT_FLOAT_EQ(info.getMaxX(), page()->getContentSize().width);
    EXPECT_LE(ranking.getMaxX(), info.getMinX() + 1);
    EXPECT_EQ(page()->getInfoPanel()->getCupLabel()->getString(), "42");
}

TEST_F(ChampionshipSceneTest, TheCountdownMarksTheEndingWindowAndAsksAgainAtMostOnce) {
    // enter is the time left when the bar is created, later the time left after a second answer to
    // the same bar. asked tells whether the bar requested the season again, which it does on
    // crossing ENDING or reaching zero.
    struct Case {
        const char* what;
        int enter, later;
        std::string label;  // after `later`
        bool endingWindow, asked;
    };
    const Case cases[] = {
        {"one second into the ending window", ENDING + 1, ENDING + 1, "00:00:01", true, false},
        {"exactly the ending time is the open season", ENDING, ENDING,
         MStringUtils::toTimeStringHourMinuteSecond(ENDING), false, false},
        {"the window closing while open", ENDING + 3725, ENDING, MStringUtils::toTimeStringHourMinuteSecond(ENDING),
         true, true},
        {"the season running out", 120, 0, "00:00:00", false, true},
        {"well inside the season", 500000, 499000, MStringUtils::toTimeStringHourMinuteSecond(499000), false, false},
    };
    go(SceneManager::HOME);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seasonLeft(c.enter);
        auto* bar = engine::createAutoreleased<ChampionshipTopBar>();
        ASSERT_NE(bar, nullptr);
        scenes()->getCurrentScene()->getUILayer()->addChild(bar);
        frames(1);
        // Inside the ending window the bar counts down to ENDING, not to zero: entering with
        // ENDING + 3725 shows the text for 3725 seconds, that is 1 h 2 min 5 s.
        if (c.enter > ENDING) {
            EXPECT_EQ(bar->getTimeLabel()->getString(), MStringUtils::toTimeStringHourMinuteSecond(c.enter - ENDING));
        }
        seasonLeft(c.later);
        frames(2);
        EXPECT_EQ(bar->getTimeLabel()->getString(), c.label);
        EXPECT_EQ(bar->isInEndingWindow(), c.endingWindow);
        EXPECT_EQ(bar->isReRequested(), c.asked);
        // Taken out so that the next case's season answer is counted by a new bar alone, with its
        // request flag unset.
        bar->removeFromParent();
    }
}

TEST_F(ChampionshipSceneTest, FightWaitsForTheEndingWindowAndForEnoughEnergy) {
    seasonLeft(ENDING + 1);
    go(SceneManager::CHAMPIONSHIP);
    frames(1);
    ChampionshipInfoPanel* info = page()->getInfoPanel();
    EXPECT_FALSE(info->getFightButton()->isEnabled());
    EXPECT_TRUE(info->isShowingSeasonEnding());
    EXPECT_EQ(info->getTimeLabel()->getString(), "00:00");  // full energy
    EXPECT_TRUE(page()->getTopBar()->isInEndingWindow());
    EXPECT_EQ(page()->getTopBar()->getTimeLabel()->getString(), "00:00:01");
    seasonLeft(ENDING);
    frames(1);
    // One boundary: the second Fight opens, the bar counts the season itself.
    EXPECT_TRUE(info->getFightButton()->isEnabled());
    EXPECT_EQ(page()->getTopBar()->getTimeLabel()->getString(), MStringUtils::toTimeStringHourMinuteSecond(ENDING));

    // Fewer than 5 points: Fight offers the championship energy instead of leaving.
    champion()->setEnergyNum(4);
    // Starting the recovery now leaves a whole interval to wait, hence 06:00 below.
    champion()->setEnergyTime(ServerClock::getServerTime());
    frames(1);
    EXPECT_EQ(info->getEnergyLabel()->getString(), "4 / 30");
    EXPECT_EQ(info->getTimeLabel()->getString(), "06:00");
    ASSERT_TRUE(tapNode("duel"));
    auto* energy = queued<EnergySalePopup>();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->getKind(), EnergySalePopup::KIND_CHAMPIONSHIP);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::CHAMPIONSHIP);
    // The queue is emptied so that the following tap is not judged by this popup.
    PopupMgr::getInstance()->clear();
    energy->removeFromParent();

    // With 5 points Fight leads to the duel's loadout, spending nothing.
    champion()->setEnergyNum(5);
    frames(1);
    ASSERT_TRUE(tapNode("duel"));
    frames(2);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::EQUIP);
    EXPECT_EQ(UIDataCache::getInstance()->getMissionType(), 10);
    // Going to the loadout leaves the 5 points alone; they are taken later, when a match has been
    // found there.
    EXPECT_EQ(champion()->getEnergyNum(), 5);
}

TEST_F(ChampionshipSceneTest, TheCupAreaAndTheInfoButtonOpenTheRulesTheEnergyBoxThePurchase) {
    seasonLeft(ENDING - 10);
    go(SceneManager::CHAMPIONSHIP);
    frames(1);
    for (const char* name : {"rules", "weekly_cup"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(tapNode(name));
        auto* rules = queued<ChampionshipRulePopup>();
        ASSERT_NE(rules, nullptr);
        // Without this the second name would find the popup opened by the first, and a dead button
        // would still pass.
        PopupMgr::getInstance()->clear();
        rules->removeFromParent();
    }
    ASSERT_TRUE(tapNode("energy"));
    EXPECT_NE(queued<EnergySalePopup>(), nullptr);
}

}  // namespace
}  // namespace campaign_test
