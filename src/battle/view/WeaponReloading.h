#pragma once
// A reload indicator: a bar that fills over the reload time with a blinking "reload" word, and
// the reload sounds at its start and just before its end. The battle screens do not show it.

#include "engine/core/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class WeaponReloading : public engine::Node {
public:
    static WeaponReloading* create(int battleIndex);
    bool init() override;
    ~WeaponReloading() override;

    // Fills the bar from startPercent over `duration` seconds; nothing while one runs.
    void startAction(float duration, float startPercent);
    void endAction();

    bool isRunning() const { return running_; }
    engine::ProgressTimer* getTimer() const { return timer_; }
    int getBattleIndex() const { return battleIndex_; }

    explicit WeaponReloading(int battleIndex) : battleIndex_(battleIndex) {}

private:
    engine::Sprite* background_ = nullptr;
    engine::ProgressTimer* timer_ = nullptr;
    bool running_ = false;
    int battleIndex_ = 0;
};
