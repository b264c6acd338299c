/*
 * Covers two debugging and display helpers: the frame animations, whose lists are available only
 * once they have been initialised, and the popup that picks a stage and a difficulty. The popup
 * writes straight into the player's mission data, so its limits are checked both on its labels and
 * in the saver, and at the end after the document is loaded again.
 */
#include <gtest/gtest.h>

#include "base/LabelEx.h"
#include "base/TexturesConst.h"
#include "document/MissionStageSaver.h"
#include "engine/render/Animation.h"
#include "scenes/AnimationMgr.h"
#include "scenes/TestPopup.h"
#include "tests/scenes/SceneTestKit.h"

namespace scenes_test {
namespace {

using DebugAndAnimationsTest = SceneTest;

TEST_F(DebugAndAnimationsTest, FrameAnimationsExistOnlyAfterInit) {
    engine::Node* owner = engine::Node::create();
    // This has to come before init, since afterwards the same call could find its frames.
    EXPECT_EQ(AnimationMgr::getInstance()->createAnimation(ANIMATION_BOMB_FIRE, owner, 0.1f), nullptr);
    AnimationMgr::getInstance()->init();
    const std::vector<const char*>* bomb = AnimationMgr::getInstance()->getFrames(ANIMATION_BOMB_FIRE);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->size(), 10u);
    EXPECT_STREQ(bomb->back(), TexturesConst::FIRE_LV3_010);
    EXPECT_EQ(AnimationMgr::getInstance()->getFrames(ANIMATION_LIGHTNING)->size(), 3u);
    EXPECT_NE(AnimationMgr::getInstance()->createAnimation(ANIMATION_UI_TURNTABLE, owner, 0.1f), nullptr);
    EXPECT_EQ(AnimationMgr::getInstance()->createAnimation(static_cast<emAnimationDef>(4), owner, 0.1f), nullptr);
    ResourceManager::getInstance()->releaseResources(owner);
}

TEST_F(DebugAndAnimationsTest, TheStagePickerMovesTheStageOfTheShownDifficulty) {
    go(0);
    go(1);
    MissionStageSaver* mission = GameDataMgr::getInst(0)->getMissionSaver();
    mission->setDifficultStageId(0, 0);
    mission->setDifficultStageId(1, 7);
    // The popup is not added to a scene here, so the test keeps its own reference to it.
    engine::RefPtr<TestPopup> popup(TestPopup::create());
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(mission->getDifficultStageId(0), 1) << "opening raises a stage of 0 to 1";
    EXPECT_EQ(popup->getStageLabel()->getString(), "zone 1");
    EXPECT_EQ(popup->getDifficultyLabel()->getString(), "EASY");
    // The stage already stands at 1, the lowest, so a step down changes nothing.
    popup->updateStage(-1);
    EXPECT_EQ(mission->getDifficultStageId(0), 1);
    popup->updateDifficult(-1);
    EXPECT_EQ(popup->getDifficultyLabel()->getString(), "EASY");
    popup->updateDifficult(1);
    EXPECT_EQ(popup->getStageLabel()->getString(), "zone 7");
    // From difficulty 1 a step of 5 stops at the last one, HARD. The step of -1 below then returns
    // to difficulty 1, where 7 + 2 gives stage 9.
    popup->updateDifficult(5);
    EXPECT_EQ(popup->getDifficultyLabel()->getString(), "HARD");
    popup->updateDifficult(-1);
    popup->updateStage(2);
    EXPECT_EQ(mission->getDifficultStageId(1), 9);
    // What was saved comes back with the document.
    GameDocument::getInstance()->load();
    GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
    EXPECT_EQ(GameDataMgr::getInst(0)->getMissionSaver()->getDifficultStageId(1), 9);
}

}  // namespace
}  // namespace scenes_test
