#pragma once
// Scene 14, the battle loading screen: builds the battle models of the stored stage and mode,
// hands the battle preload to the cache manager and shows its percentage; the preload opens the
// battle scene when it is done.

#include "scenes/BaseScene.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class BattleCache;
class LabelEx;

class LoadingScene : public BaseScene {
public:
    // Auto-released, or null when the creation step fails.
    static LoadingScene* scene();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    engine::ProgressTimer* getProgressBar() const { return progressBar_; }
    engine::Sprite* getBarBackground() const { return barBackground_; }
    LabelEx* getLabel() const { return label_; }
    BattleCache* getCache() const { return cache_; }

private:
    engine::ProgressTimer* progressBar_ = nullptr;
    engine::Sprite* barBackground_ = nullptr;
    LabelEx* label_ = nullptr;
    BattleCache* cache_ = nullptr;  // a child; the cache manager holds a reference too
};
