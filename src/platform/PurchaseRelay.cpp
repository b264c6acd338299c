/*
 * Passes store purchases to the registered handler, or queues them while there is none. Both
 * setHandler and purchaseFinished may be entered again from inside verifyPurchase, and the queue
 * is handled so that purchases still go out in the order they came.
 */
#include "platform/PurchaseRelay.h"

#include <deque>

#include "engine/base/Log.h"

namespace {
struct FinishedPurchase {
    std::string productId;
    std::string payload;
    std::string storeText;
    int storeValue = 0;
};

StorePurchaseHandler* g_handler = nullptr;

// Built on first use, so it does not depend on the initialisation order of other statics.
std::deque<FinishedPurchase>& held() {
    static std::deque<FinishedPurchase> purchases;
    return purchases;
}
}  // namespace

void PurchaseRelay::setHandler(StorePurchaseHandler* handler) {
    g_handler = handler;
    // The handler may report or register again while delivering; take one at a time.
    while (g_handler != nullptr && !held().empty()) {
        // Taken out before the call, so a nested delivery cannot hand over the same purchase
        // again. If the handler unregisters meanwhile, the loop stops and the rest stay held.
        FinishedPurchase next = std::move(held().front());
        held().pop_front();
        g_handler->verifyPurchase(next.productId, next.payload, next.storeText, next.storeValue);
    }
}

void PurchaseRelay::purchaseFinished(const std::string& productId, const std::string& payload,
                                     const std::string& storeText, int storeValue) {
    // A queue that is not empty despite a handler means that a delivery is under way. If C is
    // reported while A is delivered and B waits, C goes behind B, and the nested setHandler
    // delivers B, then C.
    if (g_handler == nullptr || !held().empty()) {
        QV_LOGW("platform: purchase of %s held until the purchase flow is ready", productId.c_str());
        held().push_back(FinishedPurchase{productId, payload, storeText, storeValue});
        if (g_handler != nullptr) setHandler(g_handler);
        return;
    }
    g_handler->verifyPurchase(productId, payload, storeText, storeValue);
}

std::vector<std::string> PurchaseRelay::getProductIdArray() {
    if (g_handler == nullptr) {
        QV_LOGW("platform: product list asked before the purchase flow is ready");
        return {};
    }
    return g_handler->getProductIdArray();
}

int PurchaseRelay::getItemPrice(const std::string& productId) {
    return g_handler != nullptr ? g_handler->getItemPrice(productId) : 0;
}

size_t PurchaseRelay::heldCount() { return held().size(); }

void PurchaseRelay::reset() {
    g_handler = nullptr;
    held().clear();
}
