#pragma once
// One store purchase per product at a time. A purchase waits for its answer: the goods arriving
// (the caller's check), or, since the store reports no cancel, a fixed wait running out. While
// one waits, taps on the same product start nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class PendingPurchases {
public:
    static constexpr uint64_t ANSWER_WAIT_MS = 120'000;

    static PendingPurchases& getInstance();

    // Runs `purchase` unless a purchase of the product still waits; false (nothing run) then.
    // `answered` tells whether the goods have arrived.
    bool start(const std::string& productId, std::function<bool()> answered, const std::function<void()>& purchase);
    bool isPending(const std::string& productId);
    void clear() { pending_.clear(); }

private:
    struct Pending {
        uint64_t startedAt;
        std::function<bool()> answered;
    };
    std::map<std::string, Pending> pending_;
};
