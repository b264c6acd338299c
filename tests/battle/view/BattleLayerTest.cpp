#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BattleViewKit.h"
#include "battle/model/BattleDigest.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MonsterBulletModelMgr.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/view/BattleScene.h"
#include "battle/view/Monster.h"
#include "battle/view/ShakeLayer.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Touch.h"

namespace {

using battle_view_test::BattleViewTest;

int liveMonsters(BattleModel* battle) {
    const auto& monsters = battle->getMonsterModelMgr()->getMonsters();
    return static_cast<int>(std::count_if(monsters.begin(), monsters.end(),
                                          [](const auto& m) { return m->getStatus() != MonsterStatus::DIE; }));
}

class BattleLayerTest : public BattleViewTest {
protected:
    void touch(const char* phase, int id, engine::Vec2 p) {
        engine::Touch t(id, p);
        std::vector<engine::Touch*> list{&t};
        const std::string what = phase;
        if (what == "began") layer_->onTouchesBegan(list, nullptr);
        if (what == "moved") layer_->onTouchesMoved(list, nullptr);
        if (what == "ended") layer_->onTouchesEnded(list, nullptr);
        if (what == "cancelled") layer_->onTouchesCancelled(list, nullptr);
    }
    BattleLayer* layer_ = nullptr;
};

// The sprites follow the model frame by frame: one sprite per live monster at the model's place,
// dying sprites only until their death is shown, and later waves reuse the pooled sprites.
TEST_F(BattleLayerTest, MonsterSpritesFollowTheModelAndArePooled) {
    layer_ = startBattle(5);
    std::set<int> seen;
    int frame = 0;
    int bulletFrames = 0;
    for (; frame < 30 * 240 && !battle()->isFinished(); ++frame) {
        // The test plays the weapons: a monster that comes near the wall falls.
        for (const auto& model : battle()->getMonsterModelMgr()->getMonsters()) {
            if (!model->isDead() && model->getPosition().x < 700) model->beHit(model->getHp(), frame % 2 == 0);
        }
        frames(1);
        MonsterSpriteMgr& sprites = layer_->getMonsterSprites();
        int alive = 0;
        for (const auto& [seqId, sprite] : sprites.getSprites()) {
            if (sprite->getStatus() == static_cast<int>(MonsterStatus::DIE)) continue;
            ++alive;
            MonsterModel* model = battle()->getMonsterModelMgr()->findMonsterById(seqId);
            ASSERT_NE(model, nullptr) << "a sprite outlived its model alive, seq " << seqId;
            EXPECT_EQ(sprite->getPosition(), model->getPosition());
            EXPECT_EQ(sprite->getParent(), layer_->getBattlefield());
        }
        ASSERT_EQ(alive, liveMonsters(battle())) << "frame " << frame;
        for (const auto& model : battle()->getBulletModelMgr()->getBullets()) {
            auto it = layer_->getBulletSprites().getSprites().find(model->getSeqId());
            ASSERT_NE(it, layer_->getBulletSprites().getSprites().end());
            ASSERT_EQ(it->second->getModel(), model.get());
            if (!model->isFinished()) {
                EXPECT_EQ(it->second->getPosition(), model->getPosition());
            }
            ++bulletFrames;
        }
        for (const auto& [seqId, sprite] : layer_->getBulletSprites().getSprites()) {
            (void)seqId;
            const auto& listed = battle()->getBulletModelMgr()->getBullets();
            EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                                    [&](const auto& m) { return m.get() == sprite->getModel(); }));
        }
        for (const auto& model : battle()->getMonsterBulletModelMgr()->getBullets()) {
            auto it = layer_->getMonsterBulletSprites().getSprites().find(model->getSeqId());
            ASSERT_NE(it, layer_->getMonsterBulletSprites().getSprites().end());
            EXPECT_EQ(it->second->getPosition(), model->getPosition());
        }
        ASSERT_EQ(layer_->getMonsterBulletSprites().getSprites().size(),
                  battle()->getMonsterBulletModelMgr()->getBullets().size());
        for (const auto& model : battle()->getMonsterModelMgr()->getMonsters()) seen.insert(model->getSeqId());
    }
    EXPECT_GT(seen.size(), 10u);
    EXPECT_GT(bulletFrames, 100);
    // Bullet nodes are reused too: far fewer were built than bullets flew.
    EXPECT_LT(layer_->getBulletSprites().getCreatedCount(), bulletFrames / 10);
    // Sprites were built only while the pool had none of a monster id: far fewer than monsters.
    EXPECT_LT(layer_->getMonsterSprites().getCreatedCount(), static_cast<int>(seen.size()));
    EXPECT_GT(services_.roars, 0);
}

// The view only reads the battle: stepped through the layer, with every sprite, hit number and
// death drawn, the battle reaches the same state as the same battle stepped headless.
TEST_F(BattleLayerTest, ABattleComesOutTheSameWhetherItIsDrawnOrNot) {
    const int frameCount = 30 * 45;
    stageId_ = 12;
    chooseStage(stageId_);
    static_cast<PlayerSaver*>(document_->getSaver(PlayerSaver::NAME))->setAutoAtk(true);
    RandomManager::getGameRandom().setSeed(11);
    ASSERT_TRUE(BattleModelMgr::getInstance()->init(0, stageId_, 9));
    battle()->update(0);
    for (int i = 0; i < frameCount; ++i) battle()->update(STEP);
    const uint64_t headless = BattleDigest::of(*battle());
    const int kills = battle()->getData()->getKills();
    BattleModelMgr::getInstance()->clear();

    RandomManager::getGameRandom().setSeed(11);
    layer_ = startBattle(9);
    frames(frameCount);
    EXPECT_GT(kills, 5);
    EXPECT_EQ(battle()->getData()->getKills(), kills);
    EXPECT_EQ(BattleDigest::toHex(BattleDigest::of(*battle())), BattleDigest::toHex(headless));
}

TEST_F(BattleLayerTest, ALostBattleShowsItsResultOnceAtOnceOverAPausedField) {
    autoAttack_ = false;
    layer_ = startBattle(5);
    battle()->getCastle()->setHp(1, battle()->getCastle()->getFullHp());
    int frame = 0;
    while (!battle()->isFinished() && frame++ < 30 * 240) {
        frames(1);
        EXPECT_EQ(services_.resultPages, 0);
        EXPECT_FALSE(layer_->isResultShowed());
    }
    ASSERT_TRUE(battle()->isFinished());
    EXPECT_FALSE(battle()->isWin());
    const float timeAtFinish = battle()->getBattleTime();
    frames(1);  // the layer notices the finish and opens the page of a loss at once
    EXPECT_TRUE(layer_->isResultShowed());
    frames(90);
    EXPECT_EQ(services_.resultPages, 1);
    EXPECT_EQ(std::count(services_.calls.begin(), services_.calls.end(), "result 0"), 1);
    EXPECT_TRUE(layer_->isPaused());  // a loss is shown over a paused battlefield
    EXPECT_FLOAT_EQ(battle()->getBattleTime(), timeAtFinish);
    ASSERT_NE(layer_->getResultPage(), nullptr);
    EXPECT_EQ(layer_->getResultPage()->getParent(), layer_->getUILayer());
}

TEST_F(BattleLayerTest, AWonBattleKeepsRunningThreeSecondsBeforeItsResult) {
    layer_ = startBattle(5);
    int frame = 0;
    while (!battle()->isFinished() && frame++ < 30 * 600) frames(1);
    ASSERT_TRUE(battle()->isFinished());
    ASSERT_TRUE(battle()->isWin());
    frames(1);
    EXPECT_TRUE(layer_->isResultShowed());
    const float playTime = layer_->getPlayTime();
    frames(88);  // just under 3 s: the field runs, no page yet
    EXPECT_EQ(services_.resultPages, 0);
    EXPECT_GT(layer_->getPlayTime(), playTime + 2.9f);
    frames(4);
    EXPECT_EQ(services_.resultPages, 1);
    EXPECT_FALSE(layer_->isPaused());
    frames(60);
    EXPECT_EQ(services_.resultPages, 1);
    layer_->onEnterForeground();  // once the result is shown, coming back does not pause
    EXPECT_FALSE(layer_->isPaused());
}

TEST_F(BattleLayerTest, PauseStopsModelAndViewAndResumeContinuesBoth) {
    layer_ = startBattle();
    frames(30 * 8);
    ASSERT_GT(liveMonsters(battle()), 0);
    layer_->pauseGame(true);
    EXPECT_TRUE(layer_->isPaused());
    EXPECT_EQ(std::count(services_.calls.begin(), services_.calls.end(), "pausePanel"), 1);
    const float time = battle()->getBattleTime();
    const float playTime = layer_->getPlayTime();
    Monster* sprite = layer_->getMonsterSprites().getSprites().begin()->second.get();
    const engine::Vec2 at = sprite->getPosition();
    EXPECT_TRUE(layer_->getShakeLayer()->isPaused());
    EXPECT_TRUE(sprite->isPaused());
    frames(30);
    EXPECT_FLOAT_EQ(battle()->getBattleTime(), time);
    EXPECT_FLOAT_EQ(layer_->getPlayTime(), playTime);
    EXPECT_EQ(sprite->getPosition(), at);
    layer_->pauseGame(true);  // already paused: no second panel
    EXPECT_EQ(std::count(services_.calls.begin(), services_.calls.end(), "pausePanel"), 1);
    layer_->resumeGame();
    EXPECT_FALSE(sprite->isPaused());
    frames(30);
    EXPECT_GT(battle()->getBattleTime(), time + 0.9f);
    EXPECT_GT(layer_->getPlayTime(), playTime + 0.9f);
}

TEST_F(BattleLayerTest, TouchesGoToTheSkillBarTheSwitchAreaOrTheCannon) {
    layer_ = startBattle();
    auto* cannon = services_.weapons->cannon();
    auto* bar = services_.skillBar;
    const engine::Vec2 onButton = bar->convertToWorldSpace(engine::Vec2(50, 50));

    // A touch on a skill button never reaches the cannon.
    touch("began", 1, onButton);
    EXPECT_EQ(layer_->getSkillTouch(), 1);
    touch("moved", 1, onButton + engine::Vec2(-300, 0));
    touch("ended", 1, onButton + engine::Vec2(-300, 0));
    EXPECT_TRUE(cannon->calls.empty());
    EXPECT_EQ(bar->calls, (std::vector<std::string>{"load", "began", "moved", "ended"}));
    EXPECT_EQ(layer_->getSkillTouch(), -1);

    // A drag on the field aims the cannon; dragged onto the wall the aim stays.
    touch("began", 2, engine::Vec2(700, 400));
    touch("moved", 2, engine::Vec2(800, 500));
    EXPECT_EQ(cannon->lastAim, engine::Vec2(800, 500));
    touch("moved", 2, engine::Vec2(100, 300));
    EXPECT_EQ(cannon->lastAim, engine::Vec2(800, 500));
    // A second finger can still press a button while the cannon is held.
    touch("began", 3, onButton);
    EXPECT_EQ(layer_->getSkillTouch(), 3);
    touch("cancelled", 3, onButton);
    touch("ended", 2, engine::Vec2(100, 300));
    EXPECT_EQ(cannon->calls, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(layer_->getCannonTouch(), -1);

    // A touch that begins on the wall never shoots; one on the switch area takes the switch role.
    touch("began", 4, engine::Vec2(150, 300));
    EXPECT_EQ(layer_->getCannonTouch(), -1);
    touch("ended", 4, engine::Vec2(150, 300));
    touch("began", 5, engine::Vec2(60, 500));
    EXPECT_EQ(layer_->getSwitchTouch(), 5);
    touch("began", 6, engine::Vec2(70, 510));  // the switch is held and the point is on the wall
    EXPECT_EQ(layer_->getCannonTouch(), -1);
    touch("ended", 5, engine::Vec2(400, 500));  // released outside: no change, role freed
    EXPECT_EQ(layer_->getSwitchTouch(), -1);
    EXPECT_EQ(cannon->calls.size(), 3u);
    cannon->active = false;  // released inside while the cannon is inactive: nothing either
    touch("began", 8, engine::Vec2(60, 500));
    touch("ended", 8, engine::Vec2(70, 520));
    EXPECT_EQ(layer_->getCannon(), cannon);
    cannon->active = true;
    EXPECT_EQ(std::count(bar->calls.begin(), bar->calls.end(), "reset"), 0);

    // Pausing with the panel stops attack mode: the aim is cancelled and shooting ends.
    touch("began", 7, engine::Vec2(700, 400));
    layer_->pauseGame(true);
    EXPECT_EQ(cannon->calls.back(), "cancelled");
    EXPECT_EQ(bar->calls.back(), "cancelAim");
    EXPECT_EQ(layer_->getCannonTouch(), -1);
}

TEST_F(BattleLayerTest, TheBossWarningShowsOnceAndTutorialGroupsOpenOnTheirTimes) {
    layer_ = startBattle();
    frames(2 * 30 + 2);  // play time just above 2 s
    EXPECT_NE(std::find(services_.calls.begin(), services_.calls.end(), "tutorial 2"), services_.calls.end());
    EXPECT_EQ(std::find(services_.calls.begin(), services_.calls.end(), "tutorial 3"), services_.calls.end());
    layer_->pauseGame(false);
    frames(30 * 20);  // paused time does not count
    EXPECT_EQ(std::find(services_.calls.begin(), services_.calls.end(), "tutorial 3"), services_.calls.end());
    layer_->resumeGame();
    frames(30 * 9);
    EXPECT_NE(std::find(services_.calls.begin(), services_.calls.end(), "tutorial 3"), services_.calls.end());

    layer_->showWarning();
    layer_->showWarning();
    EXPECT_TRUE(layer_->isWarningShowed());
    int banners = 0;
    for (engine::Node* child : layer_->getShakeLayer()->getChildren()) banners += child->getLocalZOrder() == 10000;
    EXPECT_EQ(banners, 1);
    frames(30 * 4);
    banners = 0;
    for (engine::Node* child : layer_->getShakeLayer()->getChildren()) banners += child->getLocalZOrder() == 10000;
    EXPECT_EQ(banners, 0);  // the banner removed itself after its 3 s
    EXPECT_EQ(std::count(services_.calls.begin(), services_.calls.end(), "tutorial 2"), 1);
}

// Leaving the battle scene clears the models once, after the layers have left; the layers
// unregister from the models, so no notice reaches a sprite that is gone.
TEST_F(BattleLayerTest, TheSceneClearsTheModelsWhenItLeaves) {
    chooseStage(1);
    ASSERT_TRUE(BattleModelMgr::getInstance()->init(0, 1, 3));
    BattleScene* scene = BattleScene::create();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->runWithScene(scene);
    frames(30 * 10);
    CastleModel* castle = battle()->getCastle();
    castle->beHit(1, 230, 300, -1);  // still seen by the wall sprite
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(BattleModelMgr::getInstance()->getBattle(0), nullptr);
    EXPECT_EQ(BattleSpriteMgr::getInstance(0)->getContainer(), nullptr);
    EXPECT_EQ(BattleSpriteMgr::getInstance(0)->getShakeLayer(), nullptr);
}

TEST_F(BattleLayerTest, TheBackKeyPausesUntilTheResultIsShown) {
    chooseStage(1);
    ASSERT_TRUE(BattleModelMgr::getInstance()->init(0, 1, 3));
    BattleScene* scene = BattleScene::create();
    engine::Director::getInstance()->runWithScene(scene);
    frames(2);
    scene->onKeyReleased(static_cast<int>(engine::KeyCode::Back) + 1);  // another key: nothing
    EXPECT_FALSE(scene->getLayerBattle()->isPaused());
    scene->onKeyReleased(static_cast<int>(engine::KeyCode::Back));
    EXPECT_TRUE(scene->getLayerBattle()->isPaused());
    EXPECT_EQ(std::count(services_.calls.begin(), services_.calls.end(), "pausePanel"), 1);
    scene->getLayerBattle()->resumeGame();
    scene->getLayerBattle()->showResult();
    frames(1);
    scene->getLayerBattle()->resumeGame();
    scene->onKeyReleased(static_cast<int>(engine::KeyCode::Back));
    EXPECT_FALSE(scene->getLayerBattle()->isPaused());
    EXPECT_EQ(std::count(services_.calls.begin(), services_.calls.end(), "pausePanel"), 1);
}

}  // namespace
