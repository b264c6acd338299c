/*
 * Blocks a repeated purchase of a key by recording its start time and asking leftMs whether that
 * entry still counts.
 */
#include "base/util/PurchaseGate.h"

#include "base/util/GameClock.h"
#include "engine/base/Log.h"

uint64_t PurchaseGate::leftMs(const std::string& key) const {
    auto it = pending_.find(key);
    if (it == pending_.end()) return 0;
    if (it->second.answered && it->second.answered()) return 0;
    const uint64_t elapsed = GetMonotonicTime() - it->second.startedAt;
    // With a wait of 5000 and 1200 elapsed, 3800 remain.
    return elapsed >= waitMs_ ? 0 : waitMs_ - elapsed;
}

bool PurchaseGate::start(const std::string& key, std::function<bool()> answered,
                         const std::function<void()>& purchase) {
    if (key.empty()) return false;
    if (isPending(key)) {
        QV_LOGI("store: %s still waits for its answer; nothing started", key.c_str());
        return false;
    }
    // Recorded before the purchase runs, so a nested start of the same key is normally refused.
    pending_[key] = Pending{GetMonotonicTime(), std::move(answered)};
    if (purchase) purchase();
    return true;
}
