/*
 * Turns a scene id into a new scene and gives the tutorial a way into a running battle.
 * SceneManager uses createGameScene as its default factory and treats null as a reason to stay
 * where it is. The battle functions all go through layerOf, so for a null scene or one that is not
 * a battle they do nothing or return null.
 */
#include "scenes/SceneFactory.h"

#include <vector>

#include "battle/view/BattleLayer.h"
#include "battle/view/BattleScene.h"
#include "engine/base/Ref.h"
#include "scenes/CoverScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneManager.h"
#include "ui/UiServices.h"

namespace {

// The battle layer seen through the tutorial's input interface; one adapter for the running battle.
class BattleLayerInput : public TutorialBattleInput {
public:
    void stopAttackMode() override {
        if (layer) layer->stopAttackMode();
    }
    void touchBegan(engine::Touch* touch) override {
        // The layer takes a list of touches, so the tutorial's single touch goes in as a list of
        // one, with a null event.
        if (layer) layer->onTouchesBegan({touch}, nullptr);
    }
    void touchMoved(engine::Touch* touch) override {
        if (layer) layer->onTouchesMoved({touch}, nullptr);
    }
    void touchEnded(engine::Touch* touch) override {
        if (layer) layer->onTouchesEnded({touch}, nullptr);
    }
    // Set anew by each battleInput call; while it is null, the methods above do nothing.
    BattleLayer* layer = nullptr;
};

// The cast gives null for a null scene as well as for one of another type, so callers need no
// check of their own.
BattleLayer* layerOf(engine::Scene* scene) {
    auto* battle = dynamic_cast<BattleScene*>(scene);
    return battle != nullptr ? battle->getLayerBattle() : nullptr;
}

}  // namespace

engine::Scene* createGameScene(int sceneId) {
    switch (sceneId) {
        case SceneManager::COVER:
            return engine::createAutoreleased<CoverScene>();
        case SceneManager::HOME:
            return engine::createAutoreleased<HomeScene>();
        case SceneManager::MAIN:
            return engine::createAutoreleased<MainScene>();
        case SceneManager::RESEARCH:
            return engine::createAutoreleased<ResearchScene>();
        case SceneManager::EQUIP:
            return engine::createAutoreleased<EquipScene>();
        case SceneManager::MINE:
            return engine::createAutoreleased<MineScene>();
        case SceneManager::BACKPACK:
            return engine::createAutoreleased<BackpackScene>();
        case SceneManager::RANK:
            return engine::createAutoreleased<RankScene>();
        case SceneManager::ACHIEVEMENT:
            return engine::createAutoreleased<AchievementScene>();
        case SceneManager::EVENT:
            return engine::createAutoreleased<EventScene>();
        case SceneManager::COMBAT_CENTER:
            return engine::createAutoreleased<CombatCenterScene>();
        case SceneManager::CHAMPIONSHIP:
            return engine::createAutoreleased<ChampionshipScene>();
        case SceneManager::SHOP:
            return engine::createAutoreleased<ShopScene>();
        case SceneManager::UPGRADE:
            return engine::createAutoreleased<UpgradeScene>();
        case SceneManager::LOADING:
            // The loading and battle scenes come from their own creators instead of
            // createAutoreleased.
            return LoadingScene::scene();
        case SceneManager::BATTLE:
            return BattleScene::create();
        default:
            return nullptr;
    }
}

TutorialBattleInput* battleInput(engine::Scene* scene) {
    // One adapter serves all calls, so a pointer handed out earlier follows the scene of the
    // latest call. After a call with a scene that is not a battle, that older pointer still exists
    // but passes nothing on.
    static BattleLayerInput input;
    input.layer = layerOf(scene);
    return input.layer != nullptr ? &input : nullptr;
}

void pauseBattle(engine::Scene* scene) {
    if (BattleLayer* layer = layerOf(scene)) layer->pauseGame(false);
}

void resumeBattle(engine::Scene* scene) {
    if (BattleLayer* layer = layerOf(scene)) layer->resumeGame();
}
