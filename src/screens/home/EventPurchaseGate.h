#pragma once
// One store purchase per product at a time on the event pages: a product whose purchase was
// started cannot be started again until the store answers. A delivered purchase
// (Item_PurchaseSuccess) or the return from the store's own screen (SYS_ENTER_FOREGROUND, also
// after a cancel or a failure) ends every wait. Shared by every page, so that a page inside the
// start-up event popup and the same page in the events scene wait together. GL thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {
class EventListener;
}

class EventPurchaseGate {
public:
    static EventPurchaseGate* getInstance();

    // Runs the purchase unless one of the product is waiting; true when it ran.
    bool purchase(const std::string& productId, const std::function<void()>& start);
    bool isPending(const std::string& productId) const { return pending_.count(productId) != 0; }
    // The store answered.
    void clear() { pending_.clear(); }

    EventPurchaseGate(const EventPurchaseGate&) = delete;
    EventPurchaseGate& operator=(const EventPurchaseGate&) = delete;

private:
    EventPurchaseGate() = default;
    ~EventPurchaseGate() = default;
    // Listens for the answers again (a dispatcher reset drops listeners).
    void arm();

    std::set<std::string> pending_;
    std::shared_ptr<engine::EventListener> delivered_;
    std::shared_ptr<engine::EventListener> returned_;
};
