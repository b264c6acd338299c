#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleViewKit.h"
#include "battle/model/CastleModel.h"
#include "battle/view/BattleScene.h"
#include "battle/view/LaserBeamView.h"
#include "engine/core/EventTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/ClippingNode.h"

namespace {

using battle_view_test::BattleViewTest;

class DuelLayerTest : public BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        autoAttack_ = false;
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(services_.calls.begin(), services_.calls.end(), call));
    }
    static BattleModel* model(int index) { return BattleModelMgr::getInstance()->getBattle(index); }
};

// Battle 1 is a whole battle layer of its own, shrunk into a framed, half-transparent miniature at
// the top right: no panels, no skill bar, no touches, and its model steps beside the player's.
TEST_F(DuelLayerTest, TheOpponentPlaysInAFramedMiniature) {
    BattleLayer* layer = startDuel();
    engine::Node* miniature = layer->getVirtualNode();
    ASSERT_NE(miniature, nullptr);
    EXPECT_EQ(miniature->getParent(), layer->getUILayer());
    BattleLayer* opponent = opponentLayer();
    ASSERT_NE(opponent, nullptr);
    EXPECT_NE(opponent, layer);
    EXPECT_NE(dynamic_cast<engine::ClippingNode*>(opponent->getParent()), nullptr);
    EXPECT_EQ(opponent->getParent()->getParent(), miniature);
    EXPECT_EQ(opponent->getInfoPanel(), nullptr);
    EXPECT_EQ(opponent->getVsPanel(), nullptr);
    EXPECT_EQ(opponent->getVirtualNode(), nullptr);
    EXPECT_EQ(opponent->getOpacity(), 127);
    // The frame's inner width (a 15-unit border) holds the whole battlefield.
    const float inner = miniature->getContentSize().width - 30;
    EXPECT_FLOAT_EQ(opponent->getScale(), inner / opponent->getContentSize().width);
    const engine::Rect box = miniature->getBoundingBox();
    const engine::Size ui = layer->getUILayer()->getContentSize();
    EXPECT_FLOAT_EQ(box.origin.x + box.size.width, ui.width);
    EXPECT_FLOAT_EQ(box.origin.y + box.size.height, ui.height);

    frames(60);
    EXPECT_NEAR(model(0)->getBattleTime(), 2.0f, 1e-3f);
    EXPECT_NEAR(model(1)->getBattleTime(), 2.0f, 1e-3f);

    // A touch on the miniature is the player's: it aims battle 0's cannon only.
    const engine::Vec2 onMiniature(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    engine::Touch finger(7, onMiniature);
    engine::EventTouch down(engine::TouchPhase::Began, &finger);
    engine::EventTouch up(engine::TouchPhase::Ended, &finger);
    engine::EventDispatcher::getInstance().dispatch(down);
    engine::EventDispatcher::getInstance().dispatch(up);
    ASSERT_NE(services_.opponentWeapons, nullptr);
    EXPECT_TRUE(services_.opponentWeapons->cannon()->calls.empty());
    EXPECT_EQ(services_.weapons->cannon()->calls, (std::vector<std::string>{"began", "ended"}));
}

// The back key shows the pause panel, but a duel runs on behind it, the miniature too.
TEST_F(DuelLayerTest, PausingADuelShowsThePanelAndKeepsBothBattlesRunning) {
    BattleLayer* layer = startDuel();
    frames(10);
    layer->pauseGame(true);
    EXPECT_EQ(count("pausePanel"), 1);
    EXPECT_FALSE(layer->isPaused());
    const float before[] = {model(0)->getBattleTime(), model(1)->getBattleTime()};
    frames(30);
    EXPECT_NEAR(model(0)->getBattleTime(), before[0] + 1.0f, 1e-3f);
    EXPECT_NEAR(model(1)->getBattleTime(), before[1] + 1.0f, 1e-3f);
}

// The player's result pauses the player's field at once; the miniature plays on to its own end
// and shows its own result page.
TEST_F(DuelLayerTest, TheMiniatureRunsOnAfterThePlayersResultAndShowsItsOwn) {
    BattleLayer* layer = startDuel();
    model(0)->getCastle()->setHp(1, model(0)->getCastle()->getFullHp());
    int frame = 0;
    while (!model(0)->isFinished() && frame++ < 30 * 240) frames(1);
    ASSERT_TRUE(model(0)->isFinished());
    frames(2);
    EXPECT_EQ(count("championship result"), 1);
    EXPECT_TRUE(layer->isPaused());
    BattleLayer* opponent = opponentLayer();
    ASSERT_FALSE(model(1)->isFinished());
    EXPECT_FALSE(opponent->isPaused());
    const float opponentTime = model(1)->getBattleTime();
    frames(30);
    EXPECT_GT(model(1)->getBattleTime(), opponentTime + 0.9f);

    model(1)->getCastle()->setHp(1, model(1)->getCastle()->getFullHp());
    frame = 0;
    while (!model(1)->isFinished() && frame++ < 30 * 240) frames(1);
    ASSERT_TRUE(model(1)->isFinished());
    frames(30);
    EXPECT_EQ(count("result 1"), 1);
    EXPECT_EQ(count("championship result"), 1);
    ASSERT_NE(opponent->getResultPage(), nullptr);
    EXPECT_EQ(opponent->getResultPage()->getParent(), opponent->getUILayer());
}

// Taking the miniature away leaves both battles to their owner; the battle scene clears them once
// when it goes.
TEST_F(DuelLayerTest, TheMiniaturesExitLeavesTheBattlesToTheScene) {
    ASSERT_TRUE(BattleModelMgr::getInstance()->init(StageMode::CHAMPIONSHIP, 1, 3));
    BattleScene* scene = BattleScene::create();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->runWithScene(scene);
    frames(5);
    engine::Node* miniature = scene->getLayerBattle()->getVirtualNode();
    ASSERT_NE(miniature, nullptr);
    miniature->removeFromParent();
    frames(5);
    ASSERT_NE(model(0), nullptr);
    EXPECT_NE(model(1), nullptr);
    EXPECT_GT(model(0)->getBattleTime(), 0.3f);
    EXPECT_EQ(BattleSpriteMgr::getInstance(1)->getContainer(), nullptr);
    EXPECT_NE(BattleSpriteMgr::getInstance(0)->getContainer(), nullptr);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(model(0), nullptr);
    EXPECT_EQ(model(1), nullptr);
}

// A beam still firing in the miniature when the duel's scene goes outlives its skill's node; the
// unit takes its beam and backdrop off the battlefield as it goes, and every other node there is
// given back once.
TEST_F(DuelLayerTest, ABeamStillFiringWhenTheDuelGoesLeavesTheBattlefieldOnce) {
    startDuel();
    engine::Node* field = opponentLayer()->getBattlefield();
    LaserBeamUnit* unit = engine::createAutoreleased<LaserBeamUnit>();
    unit->setBattleId(1);
    unit->initSprites();
    field->addChild(unit, 800);  // a unit's place at 200 units up, below its beam's
    unit->setStatus(LaserBeamUnit::GATHER);
    frames(1);
    // Two references of ours on every node but the unit, so that one given back twice stays alive.
    std::vector<engine::RefPtr<engine::Node>> held;
    for (engine::Node* child : field->getChildren()) {
        if (child == unit) continue;
        held.emplace_back(child);
        child->retain();
    }
    ASSERT_GE(held.size(), 3u);

    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(1);
    engine::AutoreleasePool::instance().drain();
    for (const engine::RefPtr<engine::Node>& node : held) {
        EXPECT_EQ(node->getReferenceCount(), 2u) << node->getName();
        EXPECT_EQ(node->getParent(), nullptr) << node->getName();
        node->release();
    }
}

}  // namespace
