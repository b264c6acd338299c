/*
 * Holds a set of product ids whose purchase was started and refuses to start one that is in it.
 * Either of two events empties the whole set, whichever product it was about.
 */
#include "screens/home/EventPurchaseGate.h"

#include "base/util/EventDef.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"

EventPurchaseGate* EventPurchaseGate::getInstance() {
    static EventPurchaseGate instance;
    return &instance;
}

void EventPurchaseGate::arm() {
    engine::EventDispatcher& events = engine::EventDispatcher::getInstance();
    // Removing the earlier listeners first leaves one of each kind, however often this runs.
    if (delivered_) events.removeListener(delivered_.get());
    if (returned_) events.removeListener(returned_.get());
    delivered_ = events.addCustomListener(EventDef::Item_PurchaseSuccess, [this](engine::EventCustom*) { clear(); });
    returned_ = events.addCustomListener(EventDef::SYS_ENTER_FOREGROUND, [this](engine::EventCustom*) { clear(); });
}

bool EventPurchaseGate::purchase(const std::string& productId, const std::function<void()>& start) {
    if (productId.empty() || !start) return false;
    if (isPending(productId)) {
        QV_LOGI("store: %s is waiting for the store's answer; not bought twice", productId.c_str());
        return false;
    }
    // Listening and marking come before the start, so an answer that arrives inside start() still
    // clears the mark.
    arm();
    pending_.insert(productId);
    start();
    return true;
}
