#pragma once
// One store purchase per product at a time. A started purchase waits for the store's answer: its
// goods arriving (the caller's check), the wait running out, or an end from outside (see
// ScreenPurchases for the screens' gate, which the store's answers end). While it waits,
// starting the same product again runs nothing. GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class PurchaseGate {
public:
    explicit PurchaseGate(uint64_t waitMs) : waitMs_(waitMs) {}
    PurchaseGate(const PurchaseGate&) = delete;
    PurchaseGate& operator=(const PurchaseGate&) = delete;

    // Runs `purchase` unless a purchase of the key still waits; false (nothing run) then.
    // `answered`, when given, tells whether the goods have arrived.
    bool start(const std::string& key, std::function<bool()> answered, const std::function<void()>& purchase);
    bool isPending(const std::string& key) const { return leftMs(key) > 0; }
    // Milliseconds until the key's purchase stops blocking; 0 when none waits.
    uint64_t leftMs(const std::string& key) const;
    void end(const std::string& key) { pending_.erase(key); }
    void clear() { pending_.clear(); }

private:
    struct Pending {
        uint64_t startedAt;
        std::function<bool()> answered;
    };
    const uint64_t waitMs_;
    std::map<std::string, Pending> pending_;
};
