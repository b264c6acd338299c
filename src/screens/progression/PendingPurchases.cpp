/*
 * Refuses a second purchase of a product while the first one is pending. An entry ends once its
 * own check reports an answer or its waiting time is over, and a return to the foreground runs
 * clear().
 */
#include "screens/progression/PendingPurchases.h"

#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"

PendingPurchases& PendingPurchases::getInstance() {
    static PendingPurchases instance;
    return instance;
}

bool PendingPurchases::isPending(const std::string& productId) {
    auto it = pending_.find(productId);
    if (it == pending_.end()) return false;
    const bool answered = it->second.answered && it->second.answered();
    // Expired entries are dropped only when asked about; the limit itself already counts as
    // expired.
    if (answered || GetMonotonicTime() - it->second.startedAt >= ANSWER_WAIT_MS) {
        pending_.erase(it);
        return false;
    }
    return true;
}

bool PendingPurchases::start(const std::string& productId, std::function<bool()> answered,
                             const std::function<void()>& purchase) {
    if (isPending(productId)) {
        QV_LOGI("store: %s still waits for its answer; nothing started", productId.c_str());
        return false;
    }
    arm();
    // Recorded before purchase() runs, so a nested start() for the same product is refused.
    pending_[productId] = Pending{GetMonotonicTime(), std::move(answered)};
    if (purchase) purchase();
    return true;
}

void PendingPurchases::arm() {
    engine::EventDispatcher& events = engine::EventDispatcher::getInstance();
    // Removing the old listener first keeps repeated calls from piling up.
    if (returned_) events.removeListener(returned_.get());
    returned_ = events.addCustomListener(EventDef::SYS_ENTER_FOREGROUND, [this](engine::EventCustom*) { clear(); });
}
