/*
 * Opens the game's real command centre and loadout scenes and checks how they deal with touches,
 * tutorials and honour popups. A tutorial dialog lives in the scene manager and outlasts a scene
 * change: a test holds one paused, opens the next scene, and sees whether that scene continues it
 * with new focus nodes or drops it. With no dialog held, the scene picks a tutorial from the
 * stored progress while it opens, so progress has to be written beforehand. The honour tests call
 * the scene's methods directly instead.
 */
#include <gtest/gtest.h>

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventTouch.h"
#include "managers/PlayerMgr.h"
#include "scenes/EquipScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneFactory.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/CommandCentreView.h"
#include "screens/campaign/MainMissionNode.h"
#include "screens/campaign/MissionMainButton.h"
#include "tests/screens/campaign/CampaignMapTestKit.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"
#include "ui/TutorialDialog.h"

namespace campaign_test {
namespace {

class CampaignScenesTest : public CampaignMapTest {
protected:
    void SetUp() override {
        CampaignMapTest::SetUp();
        CampaignScreens::registerAll();
        // The base set-up has already gone to the home scene with the plain builder; scenes opened
        // from here on are the game's own.
        builder = createGameScene;
    }
    void TearDown() override {
        CampaignScreens::unregisterAll();
        CampaignMapTest::TearDown();
    }
    template <class T>
    T* open(int id) {
        // Runs one frame as well, so what a scene does on entering has happened by the time the
        // test gets it. The result is null if the running scene is of another type.
        go(id);
        return dynamic_cast<T*>(director()->getRunningScene());
    }
    // A dialog of the group carried over, paused, from the scene before.
    TutorialDialog* holdDialog(int group) {
        scenes()->showTutorial(group, {}, 0);
        auto* dialog = dynamic_cast<TutorialDialog*>(scenes()->getTutorialNode());
        if (dialog != nullptr) scenes()->pauseTutorial();
        return dialog;
    }
    // The dialog's focus nodes, without the reference its copy holds.
    static TutorialDialog::FocusNodes focusOf(TutorialDialog* dialog) {
        const TutorialDialog::FocusNodes nodes = dialog->getFocusNodes();
        // The nodes handed back are borrowed: they are good for comparing while the scene still
        // holds them.
        for (engine::Node* node : nodes) node->release();
        return nodes;
    }
    // Sends began and ended for one touch at the same point straight to the dispatcher, with no
    // move between them.
    static void tap(const engine::Vec2& point) {
        engine::Touch touch(7, point);
        engine::EventTouch began(engine::TouchPhase::Began, &touch);
        engine::EventDispatcher::getInstance().dispatch(began);
        engine::EventTouch ended(engine::TouchPhase::Ended, &touch);
        engine::EventDispatcher::getInstance().dispatch(ended);
    }
};

TEST_F(CampaignScenesTest, TheCommandCentreTakesEveryTouchInItsFirstSecond) {
    auto* scene = open<MainScene>(SceneManager::MAIN);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getCommandCentre(), nullptr);
    auto* view = dynamic_cast<CommandCentreView*>(scene->getCommandCentre());
    MissionMainButton* card = view->getMainMission()->getMainButton();
    // The box is in the coordinates of the card's parent, so each tap converts it anew through the
    // mission node, wherever the slide has brought that node.
    const engine::Rect box = card->getBoundingBox();
    frames(20);  // the panels have slid in
    EXPECT_TRUE(scene->isBlocking());
    tap(view->getMainMission()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
    EXPECT_FALSE(card->isSelected());
    // The opening frame and the 20 above fall within the blocking time; these 45 go past its end,
    // and the same tap then selects the card.
    frames(45);
    EXPECT_FALSE(scene->isBlocking());
    tap(view->getMainMission()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
    EXPECT_TRUE(card->isSelected());
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), 0);
}

TEST_F(CampaignScenesTest, TheFirstRunsDialogContinuesOnTheMissionCardAndTheFightButton) {
    // Must be held before the scene opens, as the scene looks for a dialog to continue while it
    // opens.
    TutorialDialog* dialog = holdDialog(1);
    ASSERT_NE(dialog, nullptr);
    auto* scene = open<MainScene>(SceneManager::MAIN);
    ASSERT_NE(scene, nullptr);
    // The same dialog object goes on, attached to a parent again, rather than a new one of the
    // same group.
    EXPECT_EQ(scenes()->getTutorialNode(), dialog);
    EXPECT_NE(dialog->getParent(), nullptr);
    const TutorialDialog::FocusNodes focus = focusOf(dialog);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0], scene->getCommandCentre()->getMainMissionButton());
    EXPECT_EQ(focus[1], scene->getCommandCentre()->getFightButton());
}

TEST_F(CampaignScenesTest, ADialogOfAnotherGroupIsDroppedAndStartsNothing) {
    // One clear would start group 6 if no dialog were held. Nothing starts here, so dropping the
    // foreign dialog also uses up this opening's chance for a tutorial.
    missions()->setStageClearTimes(1);
    ASSERT_NE(holdDialog(4), nullptr);
    open<MainScene>(SceneManager::MAIN);
    EXPECT_EQ(scenes()->getTutorialNode(), nullptr);
}

TEST_F(CampaignScenesTest, TheClearCountChoosesTheCommandCentresTutorial) {
    struct Case {
        int clears;
        int group;  // 0: none
    };
    // From one to four clears the group is the count plus 5, so 3 clears give group 8; no clears
    // and five clears start none.
    for (const Case& c : {Case{0, 0}, Case{1, 6}, Case{2, 7}, Case{3, 8}, Case{4, 9}, Case{5, 0}}) {
        SCOPED_TRACE(c.clears);
        go(SceneManager::HOME);
        // Without this, the dialog of the case before would be carried into the next opening, be
        // dropped there as another group's, and keep the expected one from starting.
        scenes()->releaseTutorial();
        missions()->setStageClearTimes(c.clears);
        open<MainScene>(SceneManager::MAIN);
        auto* dialog = dynamic_cast<TutorialDialog*>(scenes()->getTutorialNode());
        EXPECT_EQ(dialog != nullptr ? dialog->getGroupId() : 0, c.group);
    }
}

TEST_F(CampaignScenesTest, TheThirdClearsTutorialWaitsBehindTheHonourPopup) {
    missions()->setStageClearTimes(3);
    // Leaves an honour gain pending, which makes the command centre open the honour popup as it
    // enters.
    PlayerMgr::getInstance()->addHonorExp(10);
    MainScene::setHonorViewFactory([]() -> MainScene::HonorView {
        return {GameMessageBox::create("honour", GameMessageBox::OK_ONLY, nullptr, nullptr), nullptr};
    });
    open<MainScene>(SceneManager::MAIN);
    // The factory is static and outlives the scene, and this fixture's tear-down does not clear
    // it.
    MainScene::setHonorViewFactory({});
    auto* dialog = dynamic_cast<TutorialDialog*>(scenes()->getTutorialNode());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getGroupId(), 8);
    EXPECT_EQ(dialog->getParent(), nullptr);  // paused until the popup closes
    scenes()->releaseTutorial();
}

TEST_F(CampaignScenesTest, TheLoadoutContinuesGroupSixOnTheTowerSlotItsChoiceAndFight) {
    TutorialDialog* dialog = holdDialog(6);
    ASSERT_NE(dialog, nullptr);
    auto* scene = open<EquipScene>(SceneManager::EQUIP);
    ASSERT_NE(scene, nullptr);
    const TutorialDialog::FocusNodes focus = focusOf(dialog);
    // The size is asserted first because the checks below index the list, whose order is the order
    // of the tutorial's steps.
    ASSERT_EQ(focus.size(), 3u);
    EXPECT_EQ(focus[0], scene->getLoadout()->getSlotWeaponFrame(2));
    EXPECT_EQ(focus[1], scene->getLoadout()->getFirstFreeThumb());
    EXPECT_EQ(focus[2], scene->getLoadout()->getFightButton());
}

TEST_F(CampaignScenesTest, GroupElevenStartsOnlyForACampaignLoadoutFromStageThirty) {
    struct Case {
        int missionType;
        int stage;
        bool starts;
    };
    // 29 and 30 are the two sides of the limit for mission type 0. Types 1 and 10 have a high
    // enough stage and still start nothing, so the type counts too.
    for (const Case& c : {Case{0, 29, false}, Case{0, 30, true}, Case{1, 30, false}, Case{10, 40, false}}) {
        SCOPED_TRACE(c.stage);
        go(SceneManager::HOME);
        scenes()->releaseTutorial();
        // Type and stage are written before the loadout opens, because it decides on its tutorial
        // then.
        UIDataCache::getInstance()->setMissionType(c.missionType);
        missions()->setDifficultStageId(0, c.stage);
        open<EquipScene>(SceneManager::EQUIP);
        auto* dialog = dynamic_cast<TutorialDialog*>(scenes()->getTutorialNode());
        // No dialog and a dialog of another group both count as not started.
        EXPECT_EQ(dialog != nullptr && dialog->getGroupId() == 11, c.starts);
    }
}

}  // namespace
}  // namespace campaign_test

namespace campaign_test {
namespace {

// Calls the honour methods on a main scene that is created but never run, so nothing but the test
// itself triggers a popup and the counts are exact. The static factory is cleared after each test.
class HonorTest : public CampaignMapTest {
protected:
    void TearDown() override {
        MainScene::setHonorViewFactory({});
        CampaignMapTest::TearDown();
    }
};

TEST_F(HonorTest, TheHonourGainIsShownOnceAndStaysPendingWithoutItsPopup) {
    PlayerMgr* player = PlayerMgr::getInstance();
    player->addHonorExp(10);
    ASSERT_TRUE(player->isShowHonor());
    auto* scene = engine::createAutoreleased<MainScene>();
    ASSERT_NE(scene, nullptr);
    // With no factory there is no popup to show, so the call reports false and the gain stays
    // pending for a later try.
    EXPECT_FALSE(scene->showHonor());
    EXPECT_TRUE(player->isShowHonor());
    int opened = 0;
    int started = 0;
    MainScene::setHonorViewFactory([&opened, &started]() -> MainScene::HonorView {
        ++opened;
        PopupBase* box = GameMessageBox::create("honour", GameMessageBox::OK_ONLY, nullptr, nullptr);
        return {box, [&started, box] {
                    // Runs when the view is started; by then the box must already be the newest
                    // entry in the queue.
                    EXPECT_EQ(PopupMgr::getInstance()->getQueue().back().get(), box) << "queued before its show";
                    ++started;
                }};
    });
    EXPECT_TRUE(scene->showHonor());
    EXPECT_FALSE(player->isShowHonor());
    // The gain was used up by the call before, so the factory is not asked again and both counters
    // stay at 1.
    EXPECT_FALSE(scene->showHonor());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(HonorTest, AnEmptyHonourRewardOpensNothingAndKeepsItsId) {
    PlayerMgr* player = PlayerMgr::getInstance();
    // A reward id of 0 means there is nothing to show; the call must return without queuing a
    // popup.
    player->setHonorRewardId(0);
    auto* scene = engine::createAutoreleased<MainScene>();
    ASSERT_NE(scene, nullptr);
    scene->showHonorReward();
    EXPECT_EQ(player->getHonorRewardId(), 0);
    EXPECT_TRUE(PopupMgr::getInstance()->getQueue().empty());
}

}  // namespace
}  // namespace campaign_test
