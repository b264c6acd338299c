#pragma once
// The battle scene: holds the battle layer of battle index 0, pauses it on the back key, and
// owns the fight's battle models: they are cleared once, when the scene leaves, after every
// battle layer under it has left.

#include "engine/core/Scene.h"

class BattleLayer;

class BattleScene : public engine::Scene {
public:
    static constexpr int SCENE_ID = 15;

    static BattleScene* create();
    bool init() override;
    void onExit() override;
    // The back key pauses the battle, unless a tutorial dialog is open or the result is shown.
    void onKeyReleased(int keyCode);

    BattleLayer* getLayerBattle() const { return layer_; }
    // The battle layer of the running scene; null when no battle scene runs.
    static BattleLayer* runningLayer();

private:
    BattleLayer* layer_ = nullptr;
};
