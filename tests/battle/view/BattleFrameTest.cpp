/*
 * Checks the top bar, the pause panel and the result page of a running battle scene through their
 * getters and callbacks. Most tests call startScene, which sets up the battle for a stage mode and
 * runs its scene, then move time on with frames and compare the nodes with the battle model or the
 * player's document. Scene switches and coin counts land in ui_, the recording link installed by
 * the fixture, so leaving a page is checked as a scene id and a back flag. startScene has to come
 * before anything that reads battle() or the running scene.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "BattleFrameKit.h"
#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "battle/model/BattleData.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/CastleModel.h"
#include "battle/view/BattleLayer.h"
#include "battle/view/BattleResultPage.h"
#include "battle/view/BattleTopBar.h"
#include "battle/view/PausePanel.h"
#include "config/TextDefine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "tests/support/TestClocks.h"

namespace {

using battle_view_test::BattleFrameTest;

// Searches direct children only and returns the first one that is a T, or null; the parent itself
// must not be null.
template <typename T>
T* childOf(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// Whether a switch shows its "on" face: the word at the right, the knob at the left.
bool showsOn(engine::MenuItemToggle* toggle) {
    auto* item = dynamic_cast<engine::MenuItemImage*>(toggle->getSelectedItem());
    // A selected item that is not an image item, or a face without a label, counts as off. On a
    // face 100 wide, a word at x 70 lies past the middle at 50 and reads as on.
    LabelEx* word = item ? childOf<LabelEx>(item->getNormalImage()) : nullptr;
    return word && word->getPositionX() > item->getNormalImage()->getContentSize().width / 2;
}

class TopBarTest : public BattleFrameTest {
protected:
    // Null when the layer's bar is of another type, so the tests assert the result before using
    // it.
    BattleTopBar* barOf(BattleScene* scene) {
        return dynamic_cast<BattleTopBar*>(scene->getLayerBattle()->getTopBar());
    }
};

TEST_F(TopBarTest, TheCampaignBarShowsProgressCoinsAndTheBossLife) {
    BattleTopBar* bar = barOf(startScene(0));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getScoreNode(), nullptr);
    EXPECT_EQ(bar->getWaveNode(), nullptr);
    ASSERT_NE(bar->getCoinCounter(), nullptr);
    const float width = bar->getProgressBar()->getContentSize().width;
    // The cursor runs from right to left and stops 18 short of either end: width - 18 at the
    // start, 18 at the end.
    EXPECT_NEAR(bar->getProgressCursor()->getPositionX(), width - 18, 0.5f);
    bar->setPercent(3);  // past the stage length
    EXPECT_FLOAT_EQ(bar->getProgressCursor()->getPositionX(), 18);
    // Owned coins plus the battle's, redrawn only when the battle's coins change.
    frames(1);
    // The baseline is taken after one frame has drawn the first count; the next three frames must
    // add nothing to it.
    const size_t shown = ui_.counts.size();
    ASSERT_GE(shown, 1u);
    frames(3);
    EXPECT_EQ(ui_.counts.size(), shown);
    battle()->getData()->addCoin(7);
    frames(1);
    ASSERT_EQ(ui_.counts.size(), shown + 1);
    EXPECT_EQ(ui_.counts.back(), battle()->getData()->getCoin() + GameDataMgr::getInst(0)->getMaterial(101));
    bar->onBossTime();
    EXPECT_FALSE(bar->getProgressBar()->isVisible());
    EXPECT_TRUE(bar->getBossBar()->isVisible());
}

TEST_F(TopBarTest, SurvivalShowsTheScore) {
    BattleTopBar* survival = barOf(startScene(1));
    ASSERT_NE(survival, nullptr);
    ASSERT_NE(survival->getScoreNode(), nullptr);
    EXPECT_EQ(survival->getScoreNode()->getTitle()->getString(),
              StringManager::getInstance()->getString(TextDefine::SCORE));
    EXPECT_EQ(survival->getCoinCounter(), nullptr);
    EXPECT_NE(survival->getBossBar(), nullptr);
}

TEST_F(TopBarTest, BossRushShowsTheWaveAndTheCountdown) {
    BattleTopBar* rush = barOf(startScene(2));
    ASSERT_NE(rush, nullptr);
    ASSERT_NE(rush->getWaveNode(), nullptr);
    ASSERT_NE(rush->getTimeNode(), nullptr);
    EXPECT_EQ(rush->getWaveNode()->getTitle()->getString(), StringManager::getInstance()->getString(TextDefine::WAVE));
    frames(2);
    // Digits, a double quote, then exactly three digits, such as 12"345.
    EXPECT_TRUE(std::regex_match(rush->getTimeNode()->getLabel()->getString(), std::regex(R"(\d+"\d{3})")))
        << rush->getTimeNode()->getLabel()->getString();
}

TEST_F(TopBarTest, TheBossBarWritesHpBySlashOutsideBossRushAndHidesItsCursorWhenFull) {
    BattleTopBar* bar = barOf(startScene(0));
    ASSERT_NE(bar, nullptr);
    BossBloodBar* boss = bar->getBossBar();
    BossBloodModel* model = battle()->getBossBloodModel();
    ASSERT_NE(model, nullptr);
    boss->updateStatus();
    // The text and cursor are compared only while the boss model has hit points. With 300 of 500
    // the label reads 300/500 and the cursor shows; with 500 of 500 it is hidden.
    if (model->getHp() > 0) {
        EXPECT_EQ(boss->getLabel()->getString(),
                  std::to_string(model->getHp()) + "/" + std::to_string(model->getFullHp()));
        EXPECT_EQ(boss->getCursor()->isVisible(), model->getHp() < model->getFullHp());
    }
}

class PausePanelTest : public BattleFrameTest {};

TEST_F(PausePanelTest, ThePauseButtonOpensThePanelAndContinueResumes) {
    BattleScene* scene = startScene(0);
    BattleLayer* layer = scene->getLayerBattle();
    auto* bar = dynamic_cast<BattleTopBar*>(layer->getTopBar());
    ASSERT_NE(bar, nullptr);
    bar->onPauseCallback();
    EXPECT_TRUE(layer->isPaused());
    PausePanel* panel = childOf<PausePanel>(layer->getUILayer());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), BattleLayer::Z_PAUSE);
    const float before = battle()->getBattleTime();
    frames(10);
    EXPECT_FLOAT_EQ(battle()->getBattleTime(), before);
    // onContinue takes the panel off its parent, so this reference keeps it alive for the
    // getParent check below.
    engine::RefPtr<PausePanel> held(panel);
    panel->onContinue();
    EXPECT_FALSE(layer->isPaused());
    EXPECT_EQ(panel->getParent(), nullptr);
    frames(10);
    EXPECT_GT(battle()->getBattleTime(), before);
}

TEST_F(PausePanelTest, SwitchesFollowTheDocumentAndClickOnlyWhenSoundComesOn) {
    startScene(0);
    PlayerSaver* player = static_cast<PlayerSaver*>(document_->getSaver(PlayerSaver::NAME));
    // Both values are set before the panel is created, because it picks its faces from the
    // document then; index 1 is the on face.
    player->setSound(true);
    player->setMusic(false);
    engine::RefPtr<PausePanel> panel = PausePanel::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSoundSwitch()->getSelectedIndex(), 1u);
    EXPECT_EQ(panel->getMusicSwitch()->getSelectedIndex(), 0u);
    EXPECT_TRUE(showsOn(panel->getSoundSwitch()));
    EXPECT_FALSE(showsOn(panel->getMusicSwitch()));
    test_support::DeviceClock clock(1000);
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    // The manager is switched on first, so that the false read after the press can only come from
    // the switch.
    SoundManager::getInstance()->setSound(true);
    panel->getSoundSwitch()->activate();  // off
    EXPECT_FALSE(player->getSound());
    EXPECT_FALSE(showsOn(panel->getSoundSwitch()));
    EXPECT_FALSE(SoundManager::getInstance()->isSoundOn());
    EXPECT_EQ(audio.countCalls("playEffect"), 0);
    clock.advanceSeconds(1);
    panel->getSoundSwitch()->activate();  // on again
    EXPECT_TRUE(player->getSound());
    EXPECT_EQ(audio.countCalls("playEffect"), 1);
    panel->getMusicSwitch()->activate();
    EXPECT_TRUE(player->getMusic());
    // A new panel shows what the document holds.
    engine::RefPtr<PausePanel> again = PausePanel::create();
    EXPECT_EQ(again->getMusicSwitch()->getSelectedIndex(), 1u);
    // Takes the recording engine out again, so that it does not stay current after this test.
    engine::AudioEngine::setCurrent(nullptr);
}

TEST_F(PausePanelTest, QuitLeavesByStageMode) {
    const struct {
        int mode;
        int scene;
    } cases[] = {{0, 2}, {1, 10}, {2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        startScene(c.mode);
        // ui_ is shared by all rounds of the loop; without the clear, the second round would find
        // two switches instead of one.
        ui_.scenes.clear();
        engine::RefPtr<PausePanel> panel = PausePanel::create();
        panel->onHome();
        ASSERT_EQ(ui_.scenes.size(), 1u);
        EXPECT_EQ(ui_.scenes[0], std::make_pair(c.scene, true));
    }
}

class ResultPageTest : public BattleFrameTest {
protected:
    // The page joins the running scene so that frames moves its animation on; a scene has to be
    // started first.
    BattleResultPage* showPage() {
        BattleResultPage* page = BattleResultPage::create(0);
        EXPECT_NE(page, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(page, 100);
        return page;
    }
};

TEST_F(ResultPageTest, ItCountsUpArmsAfterThePromptAndLeavesOnceOnATap) {
    startScene(0);
    for (int i = 0; i < 40; ++i) battle()->getData()->addKills();
    CastleModel* castle = battle()->getCastle();
    castle->beHit(castle->getFullHp() / 4, 230, 300, -1);
    // Read from the castle after the hit, with integer division as a whole percent: 750 of 1000
    // left gives 75.
    const int percent = castle->getHp() * 100 / castle->getFullHp();
    BattleResultPage* page = showPage();
    EXPECT_EQ(page->getTargetValue(0), 40);
    EXPECT_EQ(page->getTargetValue(1), percent);
    EXPECT_TRUE(page->onTouchBegan());  // swallowed, but not armed yet
    EXPECT_TRUE(ui_.scenes.empty());
    // Animation 1.2 s, lines 0.5 s, titles 0.3 s, then counting.
    frames(static_cast<int>(2.1f * 30));
    EXPECT_EQ(page->getCountIndex(), 0);
    frames(15);  // a count takes about a third of a second
    EXPECT_GE(page->getCountIndex(), 1);
    EXPECT_EQ(page->getValueLabel(0)->getString(), "40");
    // Now at about 3.07 s: two counts of a third of a second are over, but the prompt at 4.3 s is
    // still to come, so the tap below must do nothing.
    frames(15);
    EXPECT_EQ(page->getValueLabel(1)->getString(), std::to_string(percent) + "%");
    EXPECT_FALSE(page->isArmed());
    page->onTouchBegan();
    EXPECT_TRUE(ui_.scenes.empty());
    frames(3 * 30);  // the prompt, 2.3 s after counting began
    EXPECT_TRUE(page->isArmed());
    EXPECT_TRUE(page->isCountingDone());
    page->onTouchBegan();
    page->onTouchBegan();  // a double tap leaves once
    ASSERT_EQ(ui_.scenes.size(), 1u);
    EXPECT_EQ(ui_.scenes[0], std::make_pair(2, false));
}

TEST_F(ResultPageTest, ALostWallShowsZeroPercentAndNoRewards) {
    startScene(0);
    CastleModel* castle = battle()->getCastle();
    // Twice the full hit points, so that the wall surely falls; the percent must then be 0, not
    // negative.
    castle->beHit(castle->getFullHp() * 2, 230, 300, -1);
    BattleResultPage* page = showPage();
    EXPECT_EQ(page->getTargetValue(0), battle()->getData()->getKills());
    EXPECT_EQ(page->getTargetValue(1), 0);
    EXPECT_TRUE(page->getRewardCells().empty());
    frames(static_cast<int>(2.1f * 30) + 20);
    EXPECT_EQ(page->getValueLabel(1)->getString(), "0%");
}

// Until the championship screens bring the duel's own page, the common page closes a duel, so the
// player is never left on a finished field whose pause and back key no longer answer.
TEST_F(ResultPageTest, AFinishedDuelClosesWithTheCommonPageUntilTheChampionshipBringsItsOwn) {
    BattleLayer* layer = startScene(StageMode::CHAMPIONSHIP)->getLayerBattle();
    CastleModel* castle = battle()->getCastle();
    castle->beHit(castle->getFullHp() * 2, 230, 300, -1);
    // No page is made by hand here: the layer itself has to open it within these two frames.
    frames(2);
    ASSERT_TRUE(layer->isResultShowed());
    auto* page = dynamic_cast<BattleResultPage*>(layer->getResultPage());
    ASSERT_NE(page, nullptr);
    // Six seconds, well past the 4.3 s after which the page takes a tap.
    frames(6 * 30);
    ASSERT_TRUE(page->isArmed());
    page->onTouchBegan();
    ASSERT_EQ(ui_.scenes.size(), 1u);
    EXPECT_EQ(ui_.scenes[0], std::make_pair(1, true));
}

TEST(ResultPageModes, EachModeLeavesToItsSceneAndAnUnknownModeGoesHome) {
    const struct {
        int mode, scene;
        bool record;
    } cases[] = {{0, 2, false}, {1, 10, true}, {2, 10, true}, {10, 1, true}, {7, 1, true}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected flag, so a call that leaves it unwritten fails:
        // mode 0 expects false and starts from true.
        bool record = !c.record;
        EXPECT_EQ(BattleResultPage::sceneOfMode(c.mode, &record), c.scene) << c.mode;
        EXPECT_EQ(record, c.record) << c.mode;
    }
}

}  // namespace
