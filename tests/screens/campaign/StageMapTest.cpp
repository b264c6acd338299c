/*
 * Checks how the campaign map turns touches, mission changes and stage progress into a selected
 * cube, a scale and a scene change. Two tests call the grid arithmetic alone; the others host a
 * StageMap and drive it either through its touch handlers or by goCube, updateMission and onFight.
 * The selection is shared state: the map keeps the cube, while UIDataCache holds the matching
 * mission sequence id, with -1 for none. What the map first draws comes from the snapshot of the
 * last visit, so the order of snapshotMission, stage changes and showStage matters. Animated steps
 * need frames before their result is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/LabelEx.h"
#include "base/SoundsConst.h"
#include "base/util/EventDef.h"
#include "engine/base/Ref.h"
#include "engine/core/TouchTracker.h"
#include "managers/GameDays.h"
#include "managers/MaterialMgr.h"
#include "managers/MissionManager.h"
#include "managers/UIDataMgr.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/MainMissionNode.h"
#include "screens/campaign/MapGrid.h"
#include "screens/campaign/MissionMainButton.h"
#include "screens/campaign/StageDropPanel.h"
#include "screens/campaign/StageMap.h"
#include "tests/screens/campaign/CampaignMapTestKit.h"

namespace campaign_test {
namespace {

class StageMapTest : public CampaignMapTest {
protected:
    // The base fixture is set up before the map is hosted, and each test gets its own map. The
    // ASSERT ends a failed set-up before a test body can use a null map.
    void SetUp() override {
        CampaignMapTest::SetUp();
        map = host(engine::createAutoreleased<StageMap>());
        ASSERT_NE(map, nullptr);
    }

    // Where a map point is on the screen now.
    engine::Vec2 screenPoint(int cube) const {
        // The centre is in the map node's own space, so the result depends on the node's present
        // scale and position. Take it again after a pan or zoom.
        engine::Vec2 center;
        EXPECT_TRUE(map->getCubeCenter(cube, center));
        return map->getMapNode()->convertToWorldSpace(center);
    }
    // at() throws for a stage with no entry in the stage map, so this is for stages that have a
    // cube, not for the one after the last.
    int mainCube() const { return UIDataMgr::getStageMap().at(missions()->getStageId()); }

    StageMap* map = nullptr;
};

TEST(MapGridTest, TheTapRuleCountsCubesFromTheTopLeftAndRefusesPointsOffTheGrid) {
    EXPECT_EQ(MapGrid::cubeAt(50, 1990, 2000), 0);
    // The grid has 26 columns and 20 rows of 100 units, and y is measured from the bottom. Here x
    // 2550 falls in column 25 and 2000 - 1990 = 10 in row 0, which gives cube 25.
    EXPECT_EQ(MapGrid::cubeAt(2550, 1990, 2000), 25);
    // 2000 - 1899 = 101 reaches row 1, so column 0 gives 1 * 26 + 0 = 26.
    EXPECT_EQ(MapGrid::cubeAt(50, 1899, 2000), 26);
    // The last cube: row 19 and column 25 give 19 * 26 + 25 = 519.
    EXPECT_EQ(MapGrid::cubeAt(2599, 1, 2000), 519);
    // The three refused points lie left of the grid, exactly on its right edge (26 * 100 = 2600)
    // and above its top.
    EXPECT_EQ(MapGrid::cubeAt(-1, 1000, 2000), -1);
    EXPECT_EQ(MapGrid::cubeAt(2600, 1000, 2000), -1);
    EXPECT_EQ(MapGrid::cubeAt(100, 2001, 2000), -1);
}

TEST(MapGridTest, ATakenCubeGivesTheNearestFreeOneAndCubesOffTheGridGiveNone) {
    std::vector<bool> taken(MapGrid::CUBES, false);
    EXPECT_EQ(MapGrid::nearestFreeCube(40, taken), 40);
    taken[40] = true;
    const int moved = MapGrid::nearestFreeCube(40, taken);
    EXPECT_NE(moved, 40);
    // Cube 40 is row 1, column 14. Division by 26 gives the row and the remainder the column, so
    // the replacement must be one of the eight neighbours, not merely a close index such as one
    // wrapped onto another row.
    EXPECT_LE(std::abs(moved / 26 - 40 / 26), 1);
    EXPECT_LE(std::abs(moved % 26 - 40 % 26), 1);
    EXPECT_EQ(MapGrid::nearestFreeCube(-1, taken), -1);
    EXPECT_EQ(MapGrid::nearestFreeCube(520, taken), -1);
    // With no free cube left the search has to end with -1 and not return a taken one.
    std::vector<bool> full(MapGrid::CUBES, true);
    EXPECT_EQ(MapGrid::nearestFreeCube(0, full), -1);
}

// A tap is one touch that began on the map and ended within 20 units of its start.
TEST_F(StageMapTest, ATouchSelectsUpToTwentyUnitsOfMovementAndOnlyPansBeyond) {
    struct Case {
        float moved;
        bool selects;
    };
    for (const Case& c : {Case{0, true}, Case{20, true}, Case{20.5f, false}}) {
        SCOPED_TRACE(c.moved);
        map->showStage();
        // The selection of the case before is dropped, so a cube found selected below comes from
        // this case's touch.
        map->resetMission();
        const int cube = mainCube();
        const engine::Vec2 start = screenPoint(cube);
        engine::Touch touch(1, start);
        map->onTouchesBegan(list({&touch}), nullptr);
        // The limit includes 20 itself: 20 still selects, 20.5 does not.
        touch.moveTo(engine::Vec2(start.x, start.y + c.moved));
        map->onTouchesMoved(list({&touch}), nullptr);
        map->onTouchesEnded(list({&touch}), nullptr);
        EXPECT_EQ(map->getSelectedCube(), c.selects ? cube : -1);
        // Sequence id 0 is the main mission, so "none" has to be -1 and cannot be 0.
        EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), c.selects ? 0 : -1);
        EXPECT_EQ(map->getFightButton()->isVisible(), c.selects);
    }
}

TEST_F(StageMapTest, ATouchThatBeganOffTheMapNeitherPansNorSelects) {
    map->showStage();
    // At the largest scale the map is bigger than its view and has room to pan, so an unchanged
    // position shows that the touch was ignored and not that the limits held the map.
    map->getMapNode()->setScale(map->getMaxScale());
    const engine::Vec2 before = map->getMapNode()->getPosition();
    engine::Touch touch(3, engine::Vec2(map->getContentSize().width + 100, 100));
    map->onTouchesBegan(list({&touch}), nullptr);
    touch.moveTo(engine::Vec2(300, 300));
    map->onTouchesMoved(list({&touch}), nullptr);
    map->onTouchesEnded(list({&touch}), nullptr);
    EXPECT_EQ(map->getMapNode()->getPosition(), before);
    EXPECT_EQ(map->getSelectedCube(), -1);
}

TEST_F(StageMapTest, APinchZoomsWithinItsLimitsAndTheCoverIsKept) {
    struct Case {
        float startGap;
        float endGap;
        float expected;  // in units of the fit scale
    };
    for (const Case& c : {Case{100, 150, 1.5f}, Case{100, 1000, 2.2f}, Case{300, 30, 1.0f}}) {
        SCOPED_TRACE(c.endGap);
        // A pinch multiplies the scale it starts from, so each case goes back to the smallest
        // scale. The gap then gives 150 / 100 = 1.5; 1000 / 100 = 10, held at 2.2; and 30 / 300 =
        // 0.1, held at 1.0.
        map->scaleMap(map->getMinScale());
        const engine::Vec2 centre(map->getContentSize().width / 2, map->getContentSize().height / 2);
        engine::Touch a(1, centre);
        engine::Touch b(2, engine::Vec2(centre.x + c.startGap, centre.y));
        map->onTouchesBegan(list({&a, &b}), nullptr);
        map->onTouchesMoved(list({&a, &b}), nullptr);  // the pinch starts at this distance
        b.moveTo(engine::Vec2(centre.x + c.endGap, centre.y));
        map->onTouchesMoved(list({&a, &b}), nullptr);
        EXPECT_NEAR(map->getMapNode()->getScale() / map->getFitScale(), c.expected, 1e-4);
        // limitPos leaves a position within the limits as it is, so getting the same point back
        // means that the pinch ended with the map inside them.
        const engine::Vec2 limited = map->limitPos(map->getMapNode()->getPosition(), map->getMapNode()->getScale());
        EXPECT_EQ(limited, map->getMapNode()->getPosition());
        map->onTouchesEnded(list({&a, &b}), nullptr);
    }
}

TEST_F(StageMapTest, TwoFingersOnOnePointStartNoPinchUntilTheyPart) {
    const engine::Vec2 centre(200, 200);
    engine::Touch a(1, centre);
    engine::Touch b(2, centre);
    map->onTouchesBegan(list({&a, &b}), nullptr);
    // The fingers are 0 apart here. A pinch begun now would later divide by that distance, hence
    // the check for a finite scale below.
    map->onTouchesMoved(list({&a, &b}), nullptr);
    b.moveTo(engine::Vec2(centre.x + 50, centre.y));
    map->onTouchesMoved(list({&a, &b}), nullptr);  // the pinch starts here
    const float started = map->getMapNode()->getScale();
    EXPECT_TRUE(std::isfinite(started));
    EXPECT_FLOAT_EQ(started, map->getFitScale());
    // The distance is measured from the 50 units at which the pinch began: 75 / 50 = 1.5.
    b.moveTo(engine::Vec2(centre.x + 75, centre.y));
    map->onTouchesMoved(list({&a, &b}), nullptr);
    EXPECT_NEAR(map->getMapNode()->getScale(), map->getFitScale() * 1.5f, 1e-4);
}

TEST_F(StageMapTest, AThirdFingerNeitherPansNorZooms) {
    // Halfway between the limits the map could zoom in, zoom out and pan, so a reaction to the
    // three fingers would show in the scale or the position.
    map->scaleMap(map->getMaxScale() / 2 + map->getMinScale() / 2);
    const float scale = map->getMapNode()->getScale();
    const engine::Vec2 position = map->getMapNode()->getPosition();
    engine::Touch a(1, engine::Vec2(100, 100));
    engine::Touch b(2, engine::Vec2(200, 100));
    engine::Touch c(3, engine::Vec2(300, 100));
    map->onTouchesBegan(list({&a, &b, &c}), nullptr);
    b.moveTo(engine::Vec2(400, 120));
    c.moveTo(engine::Vec2(500, 140));
    map->onTouchesMoved(list({&a, &b, &c}), nullptr);
    EXPECT_FLOAT_EQ(map->getMapNode()->getScale(), scale);
    EXPECT_EQ(map->getMapNode()->getPosition(), position);
}

// Whichever finger of a pinch lifts last, resting or moved, and whether they went down together.
TEST_F(StageMapTest, NoFingerOfAPinchSelects) {
    struct Case {
        bool together;
        bool restingLiftsLast;
    };
    for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.together << c.restingLiftsLast);
        map->showStage();
        map->resetMission();
        // The resting finger lies on the main mission's cube and does not move, so taken alone it
        // would count as a tap and select that cube.
        const engine::Vec2 resting = screenPoint(mainCube());
        const engine::Vec2 from(resting.x + 100, resting.y);
        const engine::Vec2 to(resting.x + 200, resting.y);
        // A new tracker for each case starts with no fingers down. It delivers the touches by
        // itself, so the map's handlers are not called directly here.
        engine::TouchTracker tracker;
        if (c.together) {
            tracker.began({{1, resting}, {2, from}});
        } else {
            tracker.began(1, resting);
            tracker.began(2, from);
        }
        tracker.moved(2, to);
        if (c.restingLiftsLast) {
            tracker.ended(2, to);
            tracker.ended(1, resting);
        } else {
            tracker.ended(1, resting);
            tracker.ended(2, to);
        }
        EXPECT_EQ(map->getSelectedCube(), -1);
        // A selection that was made and then cleared would leave the cube at -1 but still have
        // played its sound, so the sound is counted as well.
        EXPECT_EQ(effectsPlayed(SoundsConst::BUTTON_ELECTRON), 0);
    }
    engine::TouchTracker().tap(screenPoint(mainCube()));  // a lone finger still selects
    EXPECT_EQ(map->getSelectedCube(), mainCube());
}

TEST_F(StageMapTest, MissionsOffTheGridAreSkippedAndMissionsSharingACubeStaySelectable) {
    const int64_t expire = GameDays::deviceNow() + 600;
    // Sequence ids follow the order of adding: 1 is the mission off the grid, and 2 and 3 share
    // cube 60.
    missions()->addMission(101, expire, -1);
    missions()->addMission(101, expire, 60);
    missions()->addMission(102, expire, 60);
    map->addMissionPoint(-1, 0);  // nothing to read: no crash, no point
    map->addMissionPoint(520, 0);
    map->updateMission();
    const auto& seqToCube = map->getSeqToCube();
    EXPECT_EQ(seqToCube.count(1), 0u);
    ASSERT_EQ(seqToCube.count(2), 1u);
    ASSERT_EQ(seqToCube.count(3), 1u);
    // The earlier mission keeps the shared cube and the later one moves to a free cube.
    EXPECT_EQ(seqToCube.at(2), 60);
    EXPECT_NE(seqToCube.at(3), 60);
    for (int seq : {2, 3}) {
        const int cube = seqToCube.at(seq);
        EXPECT_TRUE(map->hasMissionPoint(cube));
        // Going to a cube has to lead back to the mission drawn there, so the two maps between
        // cubes and sequence ids must agree for the moved mission too.
        map->goCube(cube);
        EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), seq);
    }
}

TEST_F(StageMapTest, ASelectionZoomsOntoTheCubeAndShowsItsRewardsAndATapOffMissionsClearsIt) {
    map->showStage();
    const int cube = mainCube();
    map->goCube(cube);
    // The zoom onto a cube is animated, so frames have to pass before the scale is compared with
    // its end value.
    frames(40);
    EXPECT_NEAR(map->getMapNode()->getScale(), map->getMaxScale(), 1e-4);
    EXPECT_TRUE(map->getDropPanel()->isVisible());
    EXPECT_FALSE(map->getSelectHint()->isVisible());
    const int rewardId = MissionManager::getInstance()->getMissionRewardId(0);
    EXPECT_EQ(map->getDropPanel()->getCells().size(), MaterialMgr::getRewardItems(rewardId).size());
    // Cube 0 serves as the empty cube unless the main mission is there, in which case cube 1 does.
    map->goCube(cube == 0 ? 1 : 0);  // a cube without a mission
    EXPECT_EQ(map->getSelectedCube(), -1);
    EXPECT_FALSE(map->getFightButton()->isVisible());
    // No frame has run since goCube, so clearing a selection must bring the smallest scale back at
    // once.
    EXPECT_FLOAT_EQ(map->getMapNode()->getScale(), map->getMinScale());
}

TEST_F(StageMapTest, TheFirstDrawingShowsTheLastVisitAndTheUpdateAdvancesTheStage) {
    UIDataCache::getInstance()->snapshotMission();  // the last visit: stage 1
    // The stage rises after the snapshot. That leaves the snapshot at 1 and the missions at 3, the
    // difference between the first drawing and the update.
    missions()->setDifficultStageId(0, 3);
    map->showStage();
    EXPECT_EQ(map->getShownStageId(), 1);
    map->updateMission();
    EXPECT_EQ(map->getShownStageId(), 3);
    EXPECT_EQ(map->getSeqToCube().at(0), mainCube());
}

TEST_F(StageMapTest, OnAClearedMapTheMainMissionKeepsItsOldPointAndPickingItClearsTheSelection) {
    const int last = UIDataMgr::getStageMap().rbegin()->first;
    missions()->setDifficultStageId(0, last);
    UIDataCache::getInstance()->snapshotMission();
    // Neither the card nor the map is given a reference to the other, so the tap on the card below
    // has to reach the map through what they share.
    auto* card = host(engine::createAutoreleased<MainMissionNode>());
    ASSERT_NE(card, nullptr);
    frames(90);  // the map draws the last stage's point
    const int oldPoint = map->getSeqToCube().at(0);
    // The highest key plus one has no cube in the stage map, so the main mission has no new point
    // to move to.
    missions()->setDifficultStageId(0, last + 1);
    ASSERT_TRUE(MissionManager::getInstance()->isMapClear(last + 1));
    map->updateMission();
    frames(60);
    EXPECT_EQ(map->getSeqToCube().at(0), oldPoint);
    // The two maps differ on purpose here: sequence id 0 still has a cube to be drawn at, but that
    // cube no longer leads to a mission.
    EXPECT_EQ(map->getCubeToSeq().count(oldPoint), 0u) << "the point leads nowhere";

    MissionMainButton* button = card->getMainButton();
    engine::TouchTracker touches;
    const engine::Size size = button->getContentSize();
    touches.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    frames(1);
    EXPECT_FALSE(button->isSelected()) << "the card does not stay highlighted";
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSeqId(), -1);
    EXPECT_EQ(map->getSelectedCube(), -1);
    EXPECT_FALSE(map->getFightButton()->isVisible());
}

TEST_F(StageMapTest, OnlyLaterUpdatesZoomOntoTheNewestMission) {
    map->updateMission();  // the first call of a visit never zooms
    const int64_t expire = GameDays::deviceNow() + 600;
    missions()->addMission(101, expire, 70);
    missions()->addMission(102, expire, 90);
    map->updateMission();
    // The update leaves the selection alone at first, and it follows within the next frames.
    // Sequence id 2, the mission added last, is the one chosen.
    EXPECT_EQ(map->getSelectedCube(), -1);
    frames(15);
    EXPECT_EQ(map->getSelectedCube(), map->getSeqToCube().at(2));
}

TEST_F(StageMapTest, AnotherDifficultyRedrawsTheStagesAndClearsTheSelectionTheSameOneDoesNothing) {
    missions()->setDifficultStageId(0, 5);
    missions()->setDifficultStageId(1, 2);
    UIDataCache::getInstance()->snapshotMission();
    map->showStage();
    map->goCube(mainCube());
    ASSERT_NE(map->getSelectedCube(), -1);
    // The tab decides, not the call: the same event handler keeps the selection while the
    // difficulty is unchanged, and clears it once the tab id differs from the one drawn.
    map->onMainMissionChanged();  // the same tab
    EXPECT_NE(map->getSelectedCube(), -1);
    UIDataCache::getInstance()->setDifficultTabId(1);
    map->onMainMissionChanged();
    EXPECT_EQ(map->getSelectedCube(), -1);
    EXPECT_EQ(map->getShownStageId(), 2);
    EXPECT_EQ(map->getSeqToCube().at(0), UIDataMgr::getStageMap().at(2));
}

TEST_F(StageMapTest, FightGoesToBattleLoadingBeforeTheFirstClearAndToTheLoadoutAfter) {
    // Without a selection there is no mission to fight, so the scene has to stay where it is.
    map->onFight();  // nothing selected
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
    map->showStage();
    map->goCube(mainCube());
    map->onFight();
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::LOADING);
    // The clear count picks the target scene: 0 leads straight to loading and 1 to the loadout.
    missions()->setStageClearTimes(1);
    go(SceneManager::HOME);
    // The scene has changed since SetUp, so the member is pointed at a new map, which starts
    // without a selection and needs showStage and goCube again.
    map = host(engine::createAutoreleased<StageMap>());
    map->showStage();
    map->goCube(mainCube());
    map->onFight();
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::EQUIP);
}

}  // namespace
}  // namespace campaign_test
