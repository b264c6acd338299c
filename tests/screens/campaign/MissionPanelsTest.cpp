/*
 * Checks the two mission panels of the campaign map: the main mission card and the list of branch
 * missions. Both start from the snapshot of the last visit in UIDataCache and animate to the live
 * data of the mission saver, so a test takes the snapshot, changes the saver and then creates the
 * node. They also share the selected mission through its sequence id, where 0 stands for the main
 * mission. The branch tests follow missions by that id, since an entry's index shifts when others
 * leave. Animations need frames() before their result can be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/TabCtrl.h"
#include "base/util/EventDef.h"
#include "document/GameDocument.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/MenuItem.h"
#include "engine/core/TouchTracker.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "managers/GameDays.h"
#include "managers/MissionManager.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/BranchMissionNode.h"
#include "screens/campaign/MainMissionNode.h"
#include "screens/campaign/MissionMainButton.h"
#include "screens/home/EnergySalePopup.h"
#include "tests/screens/campaign/CampaignMapTestKit.h"
#include "ui/PopupMgr.h"

namespace campaign_test {
namespace {

class MainMissionTest : public CampaignMapTest {};

TEST_F(MainMissionTest, TheBarFillsOnceFromTheLastVisitToTheLiveExperience) {
    const int full = MissionManager::getInstance()->getMainMissionFullExp(1);
    // Makes sure that half the experience is a visible step and does not round down to zero.
    ASSERT_GT(full, 4);
    // Taken before the experience changes, so the bar has an old value to start from.
    UIDataCache::getInstance()->snapshotMission();
    missions()->setDifficultExp(0, full / 2);
    auto* node = host(engine::createAutoreleased<MainMissionNode>());
    MissionMainButton* button = node->getMainButton();
    EXPECT_FLOAT_EQ(button->getProgressBar()->getPercentage(), 0);
    frames(12);  // 0.2 s: still waiting
    EXPECT_FLOAT_EQ(button->getProgressBar()->getPercentage(), 0);
    frames(90);
    // The half is an integer division and must be repeated the same way: a full value of 5 gives
    // 2, so the target is 40 percent and not 50.
    const float target = static_cast<float>(full / 2) * 100.0f / static_cast<float>(full);
    EXPECT_NEAR(button->getProgressBar()->getPercentage(), target, 0.01);
    EXPECT_EQ(button->getProgressBar()->getNumberOfRunningActions(), 0u);
    // The new snapshot equals the live value, so the pass event has no difference to animate and
    // the bar must stay still.
    UIDataCache::getInstance()->snapshotMission();  // as a claim does before it posts the pass
    engine::EventCustom pass(EventDef::UI_passStage);
    engine::EventDispatcher::getInstance().dispatch(pass);
    EXPECT_EQ(button->getProgressBar()->getNumberOfRunningActions(), 0u);
}

TEST_F(MainMissionTest, ANewStageSlidesOneNewCardInAndTheOldOneOut) {
    // Keeps the old stage as the last visit; the change to stage 2 after it is what makes the node
    // slide cards on creation.
    UIDataCache::getInstance()->snapshotMission();
    missions()->setDifficultStageId(0, 2);
    auto* node = host(engine::createAutoreleased<MainMissionNode>());
    MissionMainButton* button = node->getMainButton();
    ASSERT_EQ(button->getChildrenCount(), 2u);  // the leaving card and the coming one
    // The coming card is added last and is already the current one, so getCard() is not the
    // leaving card even during the slide.
    EXPECT_EQ(button->getChildren().back(), button->getCard());
    frames(150);
    ASSERT_EQ(button->getChildrenCount(), 1u);
    EXPECT_EQ(button->getChildren().front(), button->getCard());
    // The arriving card must end fully opaque, not stuck partway through its fade.
    EXPECT_EQ(button->getCard()->getOpacity(), 255);
    EXPECT_NE(button->getNameLabel()->getString().find('2'), std::string::npos);
}

TEST_F(MainMissionTest, ALockedDifficultyShowsItsUnlockStageAndAFirstViewIsSaved) {
    auto* node = host(engine::createAutoreleased<MainMissionNode>());
    TabCtrl* tabs = node->getTabBar();
    // Difficulty 1 depends on the stage reached in difficulty 0: 24 is one short, 25 opens it.
    // Difficulty 0 itself is open without a condition of this kind.
    missions()->setDifficultStageId(0, 24);
    EXPECT_FALSE(node->verifyDifficult(1));
    EXPECT_TRUE(node->verifyDifficult(0));
    missions()->setDifficultStageId(0, 25);
    ASSERT_FALSE(missions()->isDifficultViewed(1));
    // Switching the tab does three things at once: it stores the tab, marks the difficulty as
    // viewed and saves.
    tabs->selected(1, false);
    EXPECT_EQ(UIDataCache::getInstance()->getDifficultTabId(), 1);
    EXPECT_TRUE(missions()->isDifficultViewed(1));
    // Read back from the save file.
    GameDocument::getInstance()->load();
    // Sets up the data from the reloaded document, so the flag checked next comes from the file
    // and not from the memory it was set in.
    GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
    EXPECT_TRUE(GameDataMgr::getInst(0)->getMissionSaver()->isDifficultViewed(1));
}

TEST_F(MainMissionTest, TheCardShowsProgressTheEliteAttackOrTheClearedLook) {
    auto* node = host(engine::createAutoreleased<MainMissionNode>());
    MissionMainButton* button = node->getMainButton();
    const int full = MissionManager::getInstance()->getMainMissionFullExp(1);
    struct Case {
        int exp;
        bool bar, elite, cursor;
    };
    // Below the full experience the card shows the bar; at exactly the full value the elite label
    // takes its place.
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, false, true}, Case{full, false, true, true}}) {
        SCOPED_TRACE(c.exp);
        missions()->setDifficultExp(0, c.exp);
        button->updateData(false);
        EXPECT_EQ(button->getBloodBackground()->isVisible(), c.bar);
        EXPECT_EQ(button->getEliteLabel()->isVisible(), c.elite);
        EXPECT_TRUE(button->getNameLabel()->isVisible());
        EXPECT_FALSE(button->getClearLabel()->isVisible());
    }
    missions()->setDifficultStageId(0, 100000);  // no stage row: the difficulty is finished
    button->updateData(false);
    EXPECT_TRUE(button->getClearLabel()->isVisible());
    EXPECT_FALSE(button->getNameLabel()->isVisible());
    EXPECT_FALSE(button->getBloodBackground()->isVisible());
}

TEST_F(MainMissionTest, TappingTheCardSelectsTheMainMissionOnce) {
    auto* node = host(engine::createAutoreleased<MainMissionNode>());
    int posted = 0;
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_missionSelectedUpdate, [&posted](engine::EventCustom*) { ++posted; }, node->getTabBar());
    // Another mission must be selected first, otherwise tapping the card would have nothing to
    // change.
    UIDataCache::getInstance()->setMissionSeqId(2);
    node->onSelected();
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), 0);
    EXPECT_TRUE(node->getMainButton()->isSelected());
    // The main mission is already selected, so this second tap must not post the update again.
    node->onSelected();
    EXPECT_EQ(posted, 1);
    // The selection moves elsewhere without a tap on this node; onMissionSelected() compares the
    // shared id again and drops the highlight.
    UIDataCache::getInstance()->setMissionSeqId(2);
    node->onMissionSelected();
    EXPECT_FALSE(node->getMainButton()->isSelected());
}

class BranchListTest : public CampaignMapTest {};

TEST_F(BranchListTest, TheSearchCostFollowsTheSelectedDifficulty) {
    // Both difficulties need a stage of their own, since the cost is asked for each of them in
    // turn.
    missions()->setDifficultStageId(0, 60);
    missions()->setDifficultStageId(2, 60);
    auto* list = host(engine::createAutoreleased<BranchMissionNode>());
    MissionManager* manager = MissionManager::getInstance();
    for (int tab : {0, 2}) {
        UIDataCache::getInstance()->setDifficultTabId(tab);
        // No event is sent: the list notices the changed tab by itself in the next frame.
        frames(1);
        EXPECT_EQ(list->getCostLabel()->getString(), std::to_string(manager->getCostEnergy())) << tab;
    }
}

TEST_F(BranchListTest, ASearchWithTwoMissionsHeldSpendsNothing) {
    // Ten minutes ahead, so the missions cannot run out while the test plays its frames.
    const int64_t expire = GameDays::deviceNow() + 600;
    missions()->addMission(101, expire, 60);
    missions()->addMission(102, expire, 61);
    auto* list = host(engine::createAutoreleased<BranchMissionNode>());
    frames(1);
    const int energy = MissionManager::getInstance()->getEnergy();
    // Two missions are the most that can be held, so the search stops before it takes any energy.
    list->onSearch();
    EXPECT_EQ(MissionManager::getInstance()->getEnergy(), energy);
    EXPECT_EQ(missions()->getMissions().size(), 2u);
}

TEST_F(BranchListTest, ASearchShortOfEnergyOffersTheMissionEnergySale) {
    missions()->setDifficultStageId(0, 60);
    auto* list = host(engine::createAutoreleased<BranchMissionNode>());
    frames(1);
    MissionManager* manager = MissionManager::getInstance();
    // Spends one point at a time. The second condition ends the loop if a point is refused, which
    // would otherwise repeat it forever.
    while (manager->getEnergy() > 0 && manager->costEnergy(1) == 1) {}
    // No mission is held here, so the shortage is the one thing that can stop the search.
    ASSERT_LT(manager->getEnergy(), manager->getCostEnergy());
    list->onSearch();
    EnergySalePopup* sale = nullptr;
    for (const auto& popup : PopupMgr::getInstance()->getQueue())
        if (auto* found = dynamic_cast<EnergySalePopup*>(popup.get())) sale = found;
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getKind(), EnergySalePopup::KIND_MISSION);
    PopupMgr::getInstance()->clear();
}

TEST_F(BranchListTest, EnteringBringsTheListFromTheLastVisitToTheLiveMissions) {
    const int64_t expire = GameDays::deviceNow() + 600;
    missions()->addMission(101, expire, 60);
    missions()->addMission(102, expire, 61);
    // The snapshot holds missions 1 and 2, the saver then keeps just 2. The list therefore opens
    // with two entries and removes the first on its own.
    UIDataCache::getInstance()->snapshotMission();
    missions()->removeMission(1);
    auto* list = host(engine::createAutoreleased<BranchMissionNode>());
    ASSERT_EQ(list->getItemCount(), 2);
    // Both heights are read before any frame runs, as the second entry is about to move up into
    // the first one's place.
    const float secondY = list->getItem(1)->getPositionY();
    const float firstY = list->getItem(0)->getPositionY();
    frames(60);
    ASSERT_EQ(list->getItemCount(), 1);
    EXPECT_EQ(list->getItem(0)->getSeqId(), 2);
    EXPECT_NEAR(list->getItem(0)->getPositionY(), firstY, 0.01);
    EXPECT_GT(firstY, secondY);
}

TEST_F(BranchListTest, ATapSelectsAnEntryAndTheMainMissionClearsTheSelection) {
    const int64_t expire = GameDays::deviceNow() + 600;
    missions()->addMission(101, expire, 60);
    auto* list = host(engine::createAutoreleased<BranchMissionNode>());
    frames(60);
    ASSERT_EQ(list->getItemCount(), 1);
    // The entry's index is 0 but its mission has sequence id 1, and the shared selection stores
    // the id.
    list->selectedItem(0, true);
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), 1);
    EXPECT_TRUE(list->getItem(0)->isSelected());
    UIDataCache::getInstance()->setMissionSeqId(0);
    // Id 0 belongs to no entry, so the list drops its selection and the index becomes -1.
    list->onSelectedMission();
    EXPECT_EQ(list->getSelectedIndex(), -1);
    EXPECT_FALSE(list->getItem(0)->isSelected());
}

TEST_F(BranchListTest, TheSelectionStaysWithItsMissionWhileEntriesLeaveAndCome) {
    const int64_t expire = GameDays::deviceNow() + 600;
    missions()->addMission(101, expire, 60);
    missions()->addMission(102, expire, 61);
    auto* list = host(engine::createAutoreleased<BranchMissionNode>());
    frames(60);
    ASSERT_EQ(list->getItemCount(), 2);
    // Taps through a real touch at the entry's centre and looks it up by sequence id, because the
    // index of a mission changes during this test. An unknown id records a failure without
    // stopping the test.
    auto tapEntry = [list](int seq) {
        for (int i = 0; i < list->getItemCount(); ++i) {
            MissionBranchButton* entry = list->getItem(i);
            if (entry->getSeqId() != seq) continue;
            const engine::Size size = entry->getContentSize();
            engine::TouchTracker().tap(entry->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
            return;
        }
        ADD_FAILURE() << "no entry for mission " << seq;
    };
    // The update event makes the list compare itself with the saver; the 60 frames let entries
    // slide out and in, so that the next tap meets them at rest.
    auto pass = [this] {
        engine::EventCustom update(EventDef::UI_dailyMissionUpdate);
        engine::EventDispatcher::getInstance().dispatch(update);
        frames(60);
    };
    tapEntry(2);
    ASSERT_EQ(UIDataCache::getInstance()->getMissionSeqId(), 2);
    missions()->removeMission(1);  // the mission above the selected one leaves
    pass();
    // Sequence ids are not reused: 103 becomes mission 3 although 1 has gone. Mission 2 has moved
    // from index 1 to 0, and the highlight has to move with it rather than stay on index 1.
    missions()->addMission(103, expire, 62);  // and a search brings one to its old place
    pass();
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_EQ(list->getSelectedIndex(), 0);
    EXPECT_TRUE(list->getItem(0)->isSelected());
    EXPECT_FALSE(list->getItem(1)->isSelected());
    tapEntry(3);
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), 3);
    EXPECT_FALSE(list->getItem(0)->isSelected());
    EXPECT_TRUE(list->getItem(1)->isSelected());
    missions()->removeMission(3);  // the selected one leaves: nothing stays highlighted
    pass();
    ASSERT_EQ(list->getItemCount(), 1);
    EXPECT_EQ(list->getSelectedIndex(), -1);
    // Mission 2 was selected once before, so this also shows that no leftover of the old selection
    // swallows the tap.
    tapEntry(2);
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), 2);
    EXPECT_TRUE(list->getItem(0)->isSelected());

    // Removed with clean-up and added again, the list still answers taps.
    missions()->addMission(104, expire, 63);
    pass();
    // The parent gives up its reference on removal, so this one keeps the list alive until it is
    // added again. The parent is read beforehand, as a removed node has none.
    engine::RefPtr<BranchMissionNode> keep(list);
    engine::Node* parent = list->getParent();
    // Clean-up stops the node's running actions and scheduled updates, so whatever the list needs
    // to answer touches must be set up again when it enters the scene.
    list->removeFromParent(true);
    parent->addChild(list);
    frames(60);
    tapEntry(4);
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), 4);
}

}  // namespace
}  // namespace campaign_test
