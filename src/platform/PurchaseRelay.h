#pragma once
// Between the purchase natives and the store purchase flow. A purchase that Java reports before
// the flow has registered is held in memory, in order, and handed over when it registers, so
// that nothing paid for is dropped.

#include <string>

#include "platform/StorePurchaseHandler.h"

class PurchaseRelay {
public:
    PurchaseRelay() = delete;

    // Not owned; null unregisters. Registering hands over the held purchases first.
    static void setHandler(StorePurchaseHandler* handler);

    static void purchaseFinished(const std::string& productId, const std::string& payload, const std::string& storeText,
                                 int storeValue);
    // Empty, and 0, while nothing is registered.
    static std::vector<std::string> getProductIdArray();
    static int getItemPrice(const std::string& productId);

    // Purchases waiting for the flow.
    static size_t heldCount();
    // Drops held purchases (tests).
    static void reset();
};
