// The research scene: the selected weapon's page, locked weapons, the thumbnails and their
// tabs, the card grid's one touch listener, and tutorial groups 7 and 8.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/TabCtrl.h"
#include "base/util/EventDef.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/WeaponMgr.h"
#include "screens/progression/AccessoryEquipPanel.h"
#include "screens/progression/AccessoryListPanel.h"
#include "screens/progression/CannonThumbGroup.h"
#include "screens/progression/ResearchPanel.h"
#include "screens/progression/ResearchTutorial.h"
#include "screens/progression/SkillInfoPanel.h"
#include "screens/progression/WeaponInfoPanel.h"
#include "screens/progression/WeaponUnlockNode.h"
#include "tests/screens/progression/ResearchTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "ui/CommonTopBar.h"

namespace {

using research_test::ResearchTest;

// Checks the research scene as one selection passing through several parts: tabs pick a weapon
// group, thumbnails pick a weapon, the choice lands in UIDataCache and is announced by an event,
// and the page and its panels show it. The scene opens on weapon 11; ids 11 to 14 belong to the
// cannons and 21 to 24 to the towers. The screen's tests act by taps or by calling its handlers,
// the card grid is tried alone on the home scene, and the tutorial's steps are checked without a
// scene.
TEST_F(ResearchTest, ThumbnailsSelectOnReleaseOverTheSameThumbnailAndTabsSwitchGroups) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    CannonThumbGroup* thumbs = screen->getThumbGroup();
    EXPECT_EQ(thumbs->getSelectedWeaponId(), 11);
    test_support::EventRecorder events({EventDef::UI_updateWeapon});

    tap(thumbs->getItem(0, 1));
    EXPECT_EQ(thumbs->getSelectedWeaponId(), 12);
    EXPECT_EQ(UIDataCache::getInstance()->getCannonIdx(), 1);
    EXPECT_EQ(UIDataCache::getInstance()->getWeaponId(), 12) << "the page shows the selection";
    tap(thumbs->getItem(0, 1));
    EXPECT_EQ(events.events.size(), 1u) << "the selected thumbnail again posts nothing";

    // A touch that ends on another thumbnail selects nothing.
    const auto centre = [](engine::Node* n) {
        return n->convertToWorldSpace(engine::Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2));
    };
    touches.began(0, centre(thumbs->getItem(0, 2)));
    touches.ended(0, centre(thumbs->getItem(0, 3)));
    frames(1);
    EXPECT_EQ(thumbs->getSelectedIndex(), 1);

    tap(screen->getTabBar()->getTab(1));
    EXPECT_EQ(thumbs->getShownGroup(), 1);
    EXPECT_EQ(thumbs->getSelectedWeaponId(), 21);
    EXPECT_EQ(UIDataCache::getInstance()->getWeaponIdx(), 1);
    EXPECT_EQ(events.events.size(), 2u);
}

TEST_F(ResearchTest, LockedWeaponsShowTheUnlockBoxOrTheirStage) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Weapon 11 is left out, being the one the scene opens with. The others are locked one by one
    // and loaded into the same screen, so leftovers of the previous weapon would show.
    for (int id : {12, 13, 14, 21, 22, 23, 24}) {
        SCOPED_TRACE(id);
        weapon(id)->setLevel(0);
        screen->loadData(id);
        // -1 means the weapon is bought in the unlock box; a positive number is the stage that
        // opens it, and the text then names that stage. The two displays exclude each other.
        const int stage = WeaponMgr::getUnlockStageId(id);
        EXPECT_EQ(screen->getUnlockBox()->isVisible(), stage == -1);
        EXPECT_EQ(screen->getUnlockText()->isVisible(), stage > 0);
        if (stage > 0) {
            EXPECT_NE(screen->getUnlockText()->getString().find(std::to_string(stage)), std::string::npos);
        }
        EXPECT_TRUE(screen->getDescriptionPanel()->isVisible());
        EXPECT_FALSE(screen->getInfoButton()->isVisible());
        EXPECT_FALSE(screen->getResearchPanel()->getWeaponUpgradeNode()->isEnabled());
        // A locked weapon is at level 0 but reads as level 1. Only the last character is compared,
        // because a prefix may stand before the number.
        EXPECT_EQ(screen->getResearchPanel()->getWeaponPanel()->getLevelLabel()->getString().back(), '1');
        // A locked weapon's slots, core and skin read closed.
        AccessoryEquipPanel* slots = screen->getResearchPanel()->getWeaponPanel()->getAccessorySlots();
        // A card counts as closed in either of two ways: a negative type or the equip lock.
        for (int card = 0; card < AccessoryEquipPanel::CARDS; ++card)
            EXPECT_TRUE(slots->getCard(card)->getEquipType() < 0 || slots->getCard(card)->isEquipLocked()) << card;
    }
    // The way back on the same screen: an owned weapon hides the box again, and evolution level 2
    // reads "+2".
    weapon(12)->setLevel(3);
    weapon(12)->setEvoLv(2);
    screen->loadData(12);
    EXPECT_FALSE(screen->getUnlockBox()->isVisible());
    EXPECT_TRUE(screen->getInfoButton()->isVisible());
    EXPECT_EQ(screen->getEvolutionLabel()->getString(), "+2");
}

TEST_F(ResearchTest, UnlockingAWeaponPaysCrystalsOrShowsTheShortage) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    int id = 0;
    // Takes the first weapon without an unlock stage, so the test follows the configuration
    // instead of a fixed id; 0 means there was none.
    for (int candidate : {12, 13, 14, 21, 22, 23, 24})
        if (id == 0 && WeaponMgr::getUnlockStageId(candidate) == -1) id = candidate;
    ASSERT_NE(id, 0);
    weapon(id)->setLevel(0);
    screen->loadData(id);
    // The price is looked up by the weapon's item id, not by its weapon id.
    const int price = WeaponMgr::getUnlockPrice(weapon(id)->getItemId());
    EXPECT_EQ(screen->getUnlockBox()->getPriceLabel()->getString(), std::to_string(price));
    // One crystal short must change nothing; exactly the price must unlock and leave 0.
    setMaterial(100, price - 1);
    screen->getUnlockBox()->onUnlock();
    EXPECT_EQ(weapon(id)->getLevel(), 0);
    setMaterial(100, price);
    screen->getUnlockBox()->onUnlock();
    EXPECT_EQ(weapon(id)->getLevel(), 1);
    EXPECT_EQ(game()->getMaterial(100), 0);
}

// Removal with clean-up drops the node's listeners, removal without keeps them: either way the
// grid answers taps with one live listener when it is back.
TEST_F(ResearchTest, TheCardGridKeepsOneLiveTouchListenerAcrossEntries) {
    go(SceneManager::HOME);
    // The RefPtr keeps the grid alive while it is off the scene between the entries below.
    engine::RefPtr<AccessoryListPanel> grid(engine::createAutoreleased<AccessoryListPanel>());
    ASSERT_TRUE(grid);
    int calls = 0;
    grid->setSelectCallback([&calls](engine::Ref*) { ++calls; });
    engine::Scene* scene = scenes()->getRunningScene();
    engine::EventDispatcher& dispatcher = engine::EventDispatcher::getInstance();
    // Counted while the grid is off the scene, so others + 1 below means exactly one listener of
    // its own.
    const std::size_t others = dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey);
    // The second entry follows a removal with clean-up, the third one without, and the entry after
    // the loop one with clean-up again. A listener added twice would give others + 2 on the third,
    // a lost one just others.
    for (bool cleanup : {true, false, true}) {
        scene->addChild(grid.get());
        EXPECT_EQ(dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey), others + 1);
        grid->removeFromParent(cleanup);
    }
    scene->addChild(grid.get());
    EXPECT_EQ(dispatcher.countListeners(engine::EventListenerTouchOneByOne::kKey), others + 1);
    grid->setPosition(engine::Vec2(100, 100));
    grid->loadData(1);
    // The tap goes to the second card, since the first is what a fresh type starts on and would
    // prove no change.
    ASSERT_GT(grid->getCardCount(), 1u);
    tap(grid->getCard(1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(grid->getSelectedId(), grid->getCard(1)->getItemId());
    grid->loadData(1);
    EXPECT_EQ(grid->getSelectedId(), grid->getCard(1)->getItemId()) << "the same type keeps the selection";
    grid->loadData(2);
    EXPECT_EQ(grid->getSelectedId(), grid->getCard(0)->getItemId()) << "another type starts on its first item";
}

TEST_F(ResearchTest, TheSkillTabShowsTheSameWeaponsSkillAndClosesTheAccessoryPanel) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    test_support::EventRecorder events({EventDef::UI_equipAccessoryClose});
    tap(screen->getResearchPanel()->getTabSkillNode());
    EXPECT_TRUE(screen->getResearchPanel()->getSkillPanel()->isVisible());
    EXPECT_FALSE(screen->getResearchPanel()->getWeaponPanel()->isVisible());
    // The close event comes though no accessory panel was open: changing the tab posts it
    // regardless.
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(UIDataCache::getInstance()->getSkillId(), UIDataCache::getInstance()->getWeaponId());
    // Values are in tenths of a percent and round to the nearest whole: 155 is 15.5 and gives 16,
    // 154 gives 15. A bonus of 150 therefore adds 15 percent, 1000 to 1150.
    EXPECT_EQ(WeaponInfoPanel::percentOf(155), 16);
    EXPECT_EQ(WeaponInfoPanel::percentOf(154), 15);
    EXPECT_EQ(WeaponInfoPanel::withBonus(1000, 150), 1150);
}

TEST_F(ResearchTest, TheFullViewSlidesThePartsOffAndBackAndIgnoresARepeatWhileSliding) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    auto* scene = dynamic_cast<MenuScene*>(scenes()->getCurrentScene());
    ASSERT_NE(scene->getTopBar(), nullptr);
    engine::Node* parts[] = {scene->getTopBar(), screen->getThumbGroup(), screen->getResearchPanel()};
    // In the order of parts, which the loops below rely on: the top bar leaves upwards by its
    // height, the thumbnails to the left by their width and 20 more, the research panel to the
    // right by its width.
    const engine::Vec2 moves[] = {
        engine::Vec2(0, scene->getTopBar()->getContentSize().height),
        engine::Vec2(-(screen->getThumbGroup()->getContentSize().width + 20), 0),
        engine::Vec2(screen->getResearchPanel()->getContentSize().width, 0),
    };
    engine::Vec2 start[3];
    // Positions and scales are read before the first slide, as both the way out and the way back
    // are measured against them.
    for (int i = 0; i < 3; ++i) start[i] = parts[i]->getPosition();
    engine::Node* background = scene->getBackground();
    const float scaleX = background->getScaleX(), scaleY = background->getScaleY();

    screen->onFullShow();
    seconds(0.25f);
    screen->onFullShow();  // a second call while sliding must not add a second move
    // The full view is reported only once the slide has ended, not when it begins.
    EXPECT_FALSE(screen->isFullView());
    // 0.25 + 0.3 = 0.55 seconds since the first call. Had the repeat started a move of its own,
    // the parts would be off their places or still moving.
    seconds(0.3f);
    EXPECT_TRUE(screen->isFullView());
    EXPECT_FALSE(screen->isShowMoving());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(parts[i]->getPositionX(), start[i].x + moves[i].x, 0.01f) << i;
        EXPECT_NEAR(parts[i]->getPositionY(), start[i].y + moves[i].y, 0.01f) << i;
    }
    EXPECT_FLOAT_EQ(background->getScaleX(), scaleX * 1.3f);
    EXPECT_FLOAT_EQ(background->getScaleY(), scaleY * 1.3f);

    screen->onResumeShow();
    seconds(0.25f);
    // Proves that the slide back is still running, so the repeated call below really falls into
    // it.
    EXPECT_TRUE(screen->isShowMoving());
    screen->onResumeShow();
    seconds(0.3f);
    EXPECT_FALSE(screen->isFullView());
    EXPECT_FALSE(screen->isShowMoving());
    // The parts must be back where they began; an offset applied twice on either way would remain
    // here.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(parts[i]->getPositionX(), start[i].x, 0.01f) << i;
        EXPECT_NEAR(parts[i]->getPositionY(), start[i].y, 0.01f) << i;
    }
    EXPECT_FLOAT_EQ(background->getScaleX(), scaleX);
    EXPECT_FLOAT_EQ(background->getScaleY(), scaleY);
}

TEST_F(ResearchTest, ChangingTheWeaponGroupSelectsItsTabAndShowsItsWeapon) {
    ResearchScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    test_support::EventRecorder events({EventDef::UI_updateWeapon});
    // The shown name is kept for comparison, so the test needs no fixed text and can tell that the
    // page returns to the same weapon.
    const std::string cannonName = screen->getNameLabel()->getString();
    // true asks for the second group and false for the first; the tab, the thumbnails and the
    // cached weapon must all follow the one call.
    screen->onChangeWeapon(true);
    EXPECT_EQ(screen->getTabBar()->getSelectedIndex(), 1);
    EXPECT_EQ(screen->getThumbGroup()->getShownGroup(), 1);
    EXPECT_EQ(UIDataCache::getInstance()->getWeaponId(), 21);
    EXPECT_NE(screen->getNameLabel()->getString(), cannonName) << "the page shows the tower";
    screen->onChangeWeapon(true);
    EXPECT_EQ(screen->getThumbGroup()->getShownGroup(), 1) << "the shown group is kept";
    // Asking for the group already shown posts nothing, so the two calls made so far count as one
    // event.
    EXPECT_EQ(events.events.size(), 1u);
    screen->onChangeWeapon(false);
    EXPECT_EQ(screen->getThumbGroup()->getShownGroup(), 0);
    EXPECT_EQ(UIDataCache::getInstance()->getWeaponId(), 11);
    EXPECT_EQ(screen->getNameLabel()->getString(), cannonName);
}

TEST(ResearchTutorialTest, GroupsSevenAndEightByFocusIndex) {
    // The step function hands back the pointers it was given, so plain nodes outside a scene are
    // enough and are compared by address.
    engine::Node nodes[10];
    int cannonsSelected = 0;
    ResearchTutorialTargets targets;
    targets.selectCannons = [&cannonsSelected] { ++cannonsSelected; };
    targets.weaponUpgrade = &nodes[0];
    targets.skillTab = &nodes[1];
    targets.skillUpgrade = &nodes[2];
    targets.towerTab = &nodes[3];
    targets.back = &nodes[4];
    targets.firstAccessory = &nodes[5];
    // The copy takes selectCannons with it, and that captures the counter by reference, so calls
    // through either set add up in one place.
    ResearchTutorialTargets withPanel = targets;
    withPanel.accessoryUnlock = &nodes[6];
    withPanel.accessoryEquip = &nodes[7];
    withPanel.accessoryResearch = &nodes[8];
    struct Case {
        int group, index;
        bool panel;
        std::vector<engine::Node*> append;
        bool wait;
    };
    // Group 8 at index 4 depends on the accessory panel: without it the step waits and appends
    // nothing, with it the three panel nodes follow. An index without a step, or another group
    // such as 2, gives an empty list and no wait.
    const Case cases[] = {
        {7, 3, false, {&nodes[0]}, false},
        {7, 6, false, {&nodes[1], &nodes[2]}, false},
        {7, 10, false, {&nodes[3], &nodes[0]}, false},
        {7, 14, false, {&nodes[4]}, false},
        {7, 5, false, {}, false},
        {8, 3, false, {&nodes[5]}, false},
        {8, 4, false, {}, true},
        {8, 4, true, {&nodes[6], &nodes[7], &nodes[8]}, false},
        {8, 9, false, {&nodes[4]}, false},
        {8, 5, false, {}, false},
        {2, 3, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.index));
        const ResearchTutorialStep step = ResearchTutorial::next(c.group, c.index, c.panel ? withPanel : targets);
        EXPECT_EQ(step.append, c.append);
        EXPECT_EQ(step.wait, c.wait);
    }
    // Only 7/3 and 8/3 add to the count; 2/3 has the same index but belongs to neither group.
    EXPECT_EQ(cannonsSelected, 2) << "index 3 of both groups shows the cannons first";
}

}  // namespace
