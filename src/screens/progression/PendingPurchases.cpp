#include "screens/progression/PendingPurchases.h"

#include "base/util/GameClock.h"
#include "engine/base/Log.h"

PendingPurchases& PendingPurchases::getInstance() {
    static PendingPurchases instance;
    return instance;
}

bool PendingPurchases::isPending(const std::string& productId) {
    auto it = pending_.find(productId);
    if (it == pending_.end()) return false;
    const bool answered = it->second.answered && it->second.answered();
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
    pending_[productId] = Pending{GetMonotonicTime(), std::move(answered)};
    if (purchase) purchase();
    return true;
}
