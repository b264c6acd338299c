/*
 * Shifts the node by random offsets while a shake lasts; the amplitude is both the current
 * distance and the remaining strength.
 */
#include "battle/view/ShakeLayer.h"

#include <cmath>
#include <numbers>

#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/BattleViewRandom.h"

ShakeLayer* ShakeLayer::create() { return engine::createAutoreleased<ShakeLayer>(); }

bool ShakeLayer::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

void ShakeLayer::shake(int level) {
    // At amplitude 2.4 a level 2 shake is ignored, while level 3 raises it to 3.
    if (amplitude_ > static_cast<float>(level)) return;
    amplitude_ = static_cast<float>(level);
    if (!shaking_) {
        shaking_ = true;
        setPosition(0, 0);
    }
}

void ShakeLayer::update(float dt) {
    // Time also adds up at rest, so a shake after a pause moves the layer at the next update.
    elapsed_ += dt;
    if (elapsed_ < INTERVAL || !shaking_) return;
    elapsed_ = 0;
    // The last subtraction can end below zero, so the amplitude is reset to exactly 0.
    if (!(amplitude_ > 0)) {
        setPosition(0, 0);
        shaking_ = false;
        amplitude_ = 0;
        return;
    }
    const double angle = battleViewRandom().nextDouble() * 2.0 * std::numbers::pi;
    setPosition(static_cast<float>(amplitude_ * std::cos(angle)), static_cast<float>(amplitude_ * std::sin(angle)));
    amplitude_ = static_cast<float>(static_cast<double>(amplitude_) - DECAY_PER_SECOND * static_cast<double>(dt));
}

void ShakeLayer::shakeBattle(int battleIndex, int level) {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleIndex);
    if (ShakeLayer* layer = registry ? registry->getShakeLayer() : nullptr) layer->shake(level);
}
