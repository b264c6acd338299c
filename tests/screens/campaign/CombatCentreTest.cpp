/*
 * Drives the real combat centre through its mode list, mode panel and purchase popup, with plain
 * scenes standing for every destination. The list and the panel share the remembered index in
 * UIDataCache, which counts from 0 while modes count from 1, so index 1 is mode 2, boss rush. The
 * stage reached in difficulty 0 decides which modes are open, and the saver's combat items hold
 * the attempts and the purchases of the day. Stage and remembered index are set before the scene
 * is entered, because the page builds its buttons and its selection from them.
 */
#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "document/CombatItemSaver.h"
#include "document/GameConstants.h"
#include "engine/core/Director.h"
#include "managers/CombatMgr.h"
#include "managers/ResultCode.h"
#include "scenes/CombatCenterScene.h"
#include "scenes/SceneFactory.h"
#include "screens/campaign/CombatCenterPage.h"
#include "screens/campaign/CombatEnergyPopup.h"
#include "screens/campaign/CombatModeButton.h"
#include "screens/campaign/CombatModeList.h"
#include "screens/campaign/CombatModePanel.h"
#include "tests/screens/campaign/CampaignTestKit.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"

namespace campaign_test {
namespace {

constexpr int CRYSTAL = GameConstants::MATERIAL_CRYSTAL;

// Starts with both modes open; the test about locking lowers the stage again before it enters the
// scene.
class CombatCentreTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The real combat centre; every other scene a plain one that remembers its id.
        builder = [](int id) -> engine::Scene* {
            if (id == SceneManager::COMBAT_CENTER) return createGameScene(id);
            return engine::createAutoreleased<scenes_test::IdScene>(id);
        };
        missions()->setDifficultStageId(0, 20);  // both modes unlocked (zones 12 and 18)
    }
    // Null unless the combat centre is the running scene, so it has to be asked again after a
    // scene change.
    CombatCenterPage* page() const {
        auto* scene = dynamic_cast<CombatCenterScene*>(director()->getRunningScene());
        return scene != nullptr ? dynamic_cast<CombatCenterPage*>(scene->getScreen()) : nullptr;
    }
    // The first purchase popup in the queue, or null when Fight or another button opened none.
    CombatEnergyPopup* purchasePopup() const {
        for (const auto& popup : PopupMgr::getInstance()->getQueue())
            if (auto* found = dynamic_cast<CombatEnergyPopup*>(popup.get())) return found;
        return nullptr;
    }
    // The tests write a count through one call and read it through the next, so repeated calls for
    // a mode have to give the same item.
    static CombatItemSaver* combat(int mode) { return missions()->createCombatItem(mode); }
};

TEST_F(CombatCentreTest, EnteringClearsTheRedDotAndThePanelShowsTheRememberedMode) {
    // Raises the dot first; without the check that it is set, the later check that it is gone
    // would prove nothing.
    RedDotMgr::getInstance()->checkCombat();
    ASSERT_TRUE(RedDotMgr::getInstance()->getTree(RedDotKind::Combat).has(0));
    UIDataCache::getInstance()->setCombatIdx(1);
    go(SceneManager::COMBAT_CENTER);
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(missions()->getCombatViewed());
    EXPECT_FALSE(RedDotMgr::getInstance()->getTree(RedDotKind::Combat).has(0));
    EXPECT_EQ(page()->getList()->getSelectedMode(), CombatMgr::MODE_BOSS_RUSH);
    EXPECT_EQ(page()->getPanel()->getMode(), CombatMgr::MODE_BOSS_RUSH);
    // Boss rush always lists its own rewards.
    EXPECT_EQ(page()->getPanel()->getRewardItems().size(), CombatMgr::getInst()->getBossRushRewardItems().size());
    // Leaving at once keeps the dot cleared.
    go(SceneManager::HOME);
    // The dot is computed anew here, so it stays away because the viewed flag was stored, not
    // because the page had hidden it.
    RedDotMgr::getInstance()->checkCombat();
    EXPECT_FALSE(RedDotMgr::getInstance()->getTree(RedDotKind::Combat).has(0));
}

TEST_F(CombatCentreTest, OnlyATapOnAnotherModeChangesTheSelection) {
    go(SceneManager::COMBAT_CENTER);
    frames(60);  // the buttons have slid in
    CombatModeList* list = page()->getList();
    int changes = 0;
    list->setCallback([&](CombatModeList*) { ++changes; });
    struct Case {
        const char* what;
        engine::Vec2 at;
        int mode, changes;
    };
    const auto& buttons = list->getButtons();
    // A point 10 units below the first button's bottom edge: inside the list's column but on no
    // button. It is converted to world space because tap() takes world positions.
    const engine::Vec2 gap = list->convertToWorldSpace(
        engine::Vec2(list->getContentSize().width / 2, buttons[0]->getBoundingBox().getMinY() - 10));
    // The rows run in order on one list and changes adds up over them. Boss rush comes last
    // because it moves the selection that the first three rows expect to stay on mode 1.
    for (const Case& c : {Case{"the selected mode", centreOf(buttons[0].get()), 1, 0},
                          Case{"an empty slot", centreOf(buttons[2].get()), 1, 0}, Case{"a gap", gap, 1, 0},
                          Case{"boss rush", centreOf(buttons[1].get()), 2, 1}}) {
        SCOPED_TRACE(c.what);
        tap(c.at);
        EXPECT_EQ(list->getSelectedMode(), c.mode);
        EXPECT_EQ(changes, c.changes);
    }
    // The tap stored mode 2 as index 1.
    EXPECT_EQ(UIDataCache::getInstance()->getCombatIdx(), 1);
}

TEST_F(CombatCentreTest, ALockedModeShowsWhatUnlocksItAndCannotBeFought) {
    // 15 lies between the two unlock stages, so one scene shows an open and a locked mode side by
    // side.
    missions()->setDifficultStageId(0, 15);  // survival (12) open, boss rush (18) locked
    UIDataCache::getInstance()->setCombatIdx(1);
    go(SceneManager::COMBAT_CENTER);
    CombatModeButton* bossRush = page()->getList()->getButtons()[1].get();
    EXPECT_TRUE(bossRush->isLocked());
    EXPECT_FALSE(bossRush->getBar()->isVisible());
    EXPECT_TRUE(bossRush->getLockLabel()->isVisible());
    EXPECT_NE(bossRush->getLockLabel()->getString().find("18"), std::string::npos);
    // The panel shows the remembered boss rush, so its Fight is closed although survival could be
    // fought.
    EXPECT_FALSE(page()->getPanel()->getFightButton()->isEnabled());
    EXPECT_FALSE(page()->getList()->getButtons()[0]->isLocked());
    EXPECT_TRUE(page()->getList()->getButtons()[2]->getComingSoonLabel()->isVisible());
}

TEST_F(CombatCentreTest, AttemptsAreBoughtThroughTheManagerUpToTheDailyLimit) {
    go(SceneManager::COMBAT_CENTER);
    // With no attempt left, Fight opens the purchase instead of the loadout. 250 crystals pay for
    // the first purchase and leave 150.
    combat(1)->setNum(0);
    setMaterial(CRYSTAL, 250);
    ASSERT_TRUE(tapNode("fight"));
    frames(30);
    CombatEnergyPopup* popup = purchasePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMode(), 1);
    EXPECT_NE(popup->getPurchasesLeftLabel()->getString().find('3'), std::string::npos);

    // Each purchase: one attempt, 100 crystals, and the panel's Fight again (to the loadout).
    EXPECT_EQ(popup->onBuy(), ResultCode::OK);
    EXPECT_EQ(combat(1)->getNum(), 1);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(CRYSTAL), 150);
    frames(2);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::EQUIP);

    // attempts and boughtToday run on from row to row; the crystals are set afresh. From 0
    // attempts and 1 purchase, 150 crystals buy one and leave 50, 50 are refused with nothing
    // changed, 1000 buy the third and leave 900, and the last row meets the limit of 3 with its
    // 1000 untouched.
    struct Case {
        int crystals, result, attempts, crystalsAfter, boughtToday;
    };
    // After two purchases 50 crystals are short; with enough the third goes through, then none.
    combat(1)->setNum(0);
    combat(1)->setBuyNumTimes(1);
    for (const Case& c : {Case{150, ResultCode::OK, 1, 50, 2}, Case{50, ResultCode::NOT_ENOUGH_CRYSTAL, 1, 50, 2},
                          Case{1000, ResultCode::OK, 2, 900, 3}, Case{1000, ResultCode::AT_MAXIMUM, 2, 1000, 3}}) {
        SCOPED_TRACE(c.crystals);
        setMaterial(CRYSTAL, c.crystals);
        auto* fresh = CombatEnergyPopup::create(1, nullptr);
        ASSERT_NE(fresh, nullptr);
        // The popup is put into no parent here, so this reference keeps it alive through the
        // checks.
        engine::RefPtr<CombatEnergyPopup> keep(fresh);
        EXPECT_EQ(fresh->onBuy(), c.result);
        EXPECT_EQ(combat(1)->getNum(), c.attempts);
        EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(CRYSTAL), c.crystalsAfter);
        EXPECT_EQ(combat(1)->getBuyNumTimes(), c.boughtToday);
    }
    // Opened again the same day: no purchase left, the button and its price greyed.
    auto* spent = CombatEnergyPopup::create(1, nullptr);
    engine::RefPtr<CombatEnergyPopup> keep(spent);
    EXPECT_FALSE(spent->getBuyButton()->isEnabled());
    EXPECT_FALSE(spent->getPrice()->isEnabled());
    // Purchases are counted per mode.
    auto* bossRush = CombatEnergyPopup::create(2, nullptr);
    engine::RefPtr<CombatEnergyPopup> keepBossRush(bossRush);
    EXPECT_TRUE(bossRush->getBuyButton()->isEnabled());
}

TEST_F(CombatCentreTest, TheRankButtonOpensTheModesRanking) {
    UIDataCache::getInstance()->setCombatIdx(1);
    go(SceneManager::COMBAT_CENTER);
    ASSERT_TRUE(tapNode("rank"));
    frames(2);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::RANK);
    EXPECT_EQ(UIDataCache::getInstance()->getRankTabIdx(), 1);
    // The inner ranking tab takes over the index remembered for the combat centre.
    EXPECT_EQ(UIDataCache::getInstance()->getRankCombatTabIdx(), 1);
}

}  // namespace
}  // namespace campaign_test
