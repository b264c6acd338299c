/*
 * Creates the layer stack and routes the released back key. The key passes a fixed chain of
 * checks, and onBackCallback, which a scene may override, is the last stop and by default returns
 * to the previous scene.
 */
#include "scenes/BaseScene.h"

#include "base/ResourceManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Layer.h"
#include "scenes/SceneManager.h"
#include "ui/PopupMgr.h"

BaseScene::~BaseScene() { ResourceManager::getInstance()->releaseResources(this); }

bool BaseScene::init() {
    if (!Scene::init()) return false;
    // Layers and orders are paired by index, so a new layer needs an entry in both arrays and a
    // higher loop bound.
    engine::Layer** layers[] = {&logicLayer_, &uiLayer_, &popupLayer_, &messageLayer_, &systemLayer_, &topLayer_};
    const int orders[] = {Z_LOGIC, Z_UI, Z_POPUP, Z_MESSAGE, Z_SYSTEM, Z_TOP};
    for (int i = 0; i < 6; ++i) {
        *layers[i] = engine::Layer::create();
        if (*layers[i] == nullptr) return false;
        addChild(*layers[i], orders[i]);
    }
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { onKeyReleased(static_cast<int>(key)); };
    // The listener is tied to this node, as its callback captures the scene.
    engine::EventDispatcher::getInstance().addNodeListener(keys, this);
    return true;
}

void BaseScene::onKeyReleased(int keyCode) {
    if (keyCode != static_cast<int>(engine::KeyCode::Back)) return;
    SceneManager* scenes = SceneManager::getInstance();
    if (scenes->getTutorialNode() != nullptr) return;
    if (!scenes->isKeybackEanbled()) return;
    // Closing a popup uses up the key press, so one press never also leaves the scene.
    if (PopupMgr::getInstance()->removeTopPopup()) return;
    onBackCallback();
}

void BaseScene::onBackCallback() { SceneManager::getInstance()->goBack(); }
