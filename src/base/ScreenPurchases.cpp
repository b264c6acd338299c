/*
 * Passes every page's purchase through one PurchaseGate, created on first use with the two-minute
 * wait. Each start renews two event listeners before the gate may run the purchase; either event
 * clears the whole gate, whichever product was waiting.
 */
#include "base/ScreenPurchases.h"

#include <memory>

#include "base/util/EventDef.h"
#include "base/util/PurchaseGate.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"

namespace {

PurchaseGate& gate() {
    static PurchaseGate instance(ScreenPurchases::ANSWER_WAIT_MS);
    return instance;
}

// Listens for the store's answers again (a dispatcher reset drops listeners).
void arm() {
    static std::shared_ptr<engine::EventListener> delivered;
    static std::shared_ptr<engine::EventListener> returned;
    engine::EventDispatcher& events = engine::EventDispatcher::getInstance();
    // The previous pair is removed before a new one is added, so repeated starts do not stack
    // listeners. The static pointers exist to make that removal possible.
    if (delivered) events.removeListener(delivered.get());
    if (returned) events.removeListener(returned.get());
    delivered = events.addCustomListener(EventDef::Item_PurchaseSuccess, [](engine::EventCustom*) { gate().clear(); });
    returned = events.addCustomListener(EventDef::SYS_ENTER_FOREGROUND, [](engine::EventCustom*) { gate().clear(); });
}

}  // namespace

bool ScreenPurchases::start(const std::string& productId, std::function<bool()> answered,
                            const std::function<void()>& purchase) {
    // Armed first: a store that answers at once is heard.
    arm();
    // `answered` is moved into the gate, while `purchase` is only passed by reference for this
    // call.
    return gate().start(productId, std::move(answered), purchase);
}

bool ScreenPurchases::isPending(const std::string& productId) { return gate().isPending(productId); }

void ScreenPurchases::clear() { gate().clear(); }
