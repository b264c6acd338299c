/*
 * Builds the battle scene around one layer and routes the back key and the running-scene lookup to
 * it. init() fails when the layer can't be created, so a scene that was built has a layer for the
 * key handler.
 */
#include "battle/view/BattleScene.h"

#include "battle/model/BattleModelMgr.h"
#include "battle/view/BattleLayer.h"
#include "battle/view/BattleViewServices.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"

BattleScene* BattleScene::create() { return engine::createAutoreleased<BattleScene>(); }

bool BattleScene::init() {
    if (!Scene::init()) return false;
    layer_ = BattleLayer::create(0);
    if (!layer_) return false;
    addChild(layer_);
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { onKeyReleased(static_cast<int>(key)); };
    engine::EventDispatcher::getInstance().addNodeListener(keys, this);
    return true;
}

BattleLayer* BattleScene::runningLayer() {
    auto* scene = dynamic_cast<BattleScene*>(engine::Director::getInstance()->getRunningScene());
    return scene ? scene->getLayerBattle() : nullptr;
}

void BattleScene::onKeyReleased(int keyCode) {
    if (keyCode != static_cast<int>(engine::KeyCode::Back) || !layer_) return;
    BattleViewServices* services = BattleViewServices::get();
    // With no services installed, no tutorial counts as open, and only a shown result holds the
    // pause back.
    if ((services && services->isTutorialShown()) || layer_->isResultShowed()) return;
    layer_->pauseGame(true);
}

void BattleScene::onExit() {
    Scene::onExit();
    // Comes after Scene::onExit(), so that the nodes below leave while the battle models still
    // exist.
    BattleModelMgr::getInstance()->clear();
}
