#pragma once
// One store purchase per product at a time. A purchase waits for its answer: the goods arriving
// (the caller's check), the return from the store's own screen (SYS_ENTER_FOREGROUND, also after a
// cancel or a failure), or else a fixed wait running out. While one waits, taps on the same
// product start nothing. GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class EventListener;
}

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
    // Listens for the return from the store again (a dispatcher reset drops listeners).
    void arm();

    struct Pending {
        uint64_t startedAt;
        std::function<bool()> answered;
    };
    std::map<std::string, Pending> pending_;
    std::shared_ptr<engine::EventListener> returned_;
};
