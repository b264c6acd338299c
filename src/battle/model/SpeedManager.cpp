/*
 * Keeps timed speed factors by id and multiplies those still running into one rate.
 */
#include "battle/model/SpeedManager.h"

void SpeedManager::addItem(int id, float rate, float duration, SpeedType type) {
    auto it = items_.find(id);
    if (it != items_.end()) {
        it->second.time = duration;
        return;
    }
    // A zero duration has no ramp: the item ends in its first update anyway.
    const float delta = duration > 0 ? (1.0f - rate) / duration : 0.0f;
    items_.emplace(id, tagItem{rate, duration, delta, type});
}

void SpeedManager::update(float dt) {
    for (auto it = items_.begin(); it != items_.end();) {
        tagItem& item = it->second;
        item.time -= dt;
        if (item.type == RAMP) item.rate += item.delta * dt;
        if (item.time <= 0) {
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
}

float SpeedManager::getRate() const {
    float rate = baseRate_;
    // Items multiply: 0.5 and 0.8 give 0.4.
    for (const auto& [id, item] : items_) rate *= item.rate;
    return rate;
}
