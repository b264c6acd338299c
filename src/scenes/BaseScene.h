#pragma once
// Every scene of the game: six stacked layers at fixed z orders and the back key. Scene content
// goes on the layers, never on the scene itself.

#include "engine/core/Scene.h"

namespace engine {
class Layer;
}

class BaseScene : public engine::Scene {
public:
    static constexpr int Z_LOGIC = 0;
    static constexpr int Z_UI = 100;
    static constexpr int Z_POPUP = 200;
    static constexpr int Z_MESSAGE = 300;
    static constexpr int Z_SYSTEM = 400;
    static constexpr int Z_TOP = 500;

    ~BaseScene() override;

    // The layers and the back-key listener; every scene's init calls it first.
    bool init() override;

    engine::Layer* getLogicLayer() const { return logicLayer_; }
    engine::Layer* getUILayer() const { return uiLayer_; }
    engine::Layer* getPopupLayer() const { return popupLayer_; }
    engine::Layer* getMessageLayer() const { return messageLayer_; }
    engine::Layer* getSystemLayer() const { return systemLayer_; }

    // Only the released back key counts: a tutorial or a switched-off back key blocks it, then
    // the top popup takes it, else onBackCallback.
    virtual void onKeyReleased(int keyCode);
    virtual void onBackCallback();

private:
    engine::Layer* logicLayer_ = nullptr;
    engine::Layer* uiLayer_ = nullptr;
    engine::Layer* popupLayer_ = nullptr;
    engine::Layer* messageLayer_ = nullptr;
    engine::Layer* systemLayer_ = nullptr;
    engine::Layer* topLayer_ = nullptr;
};
