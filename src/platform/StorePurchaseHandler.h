#pragma once
// What the purchase natives hand on: the store purchase flow registers itself here (the relay
// below holds what arrives before it does).

#include <string>
#include <vector>

class StorePurchaseHandler {
public:
    virtual ~StorePurchaseHandler() = default;
    // A purchase the store reports as finished; delivers the goods.
    virtual void verifyPurchase(const std::string& productId, const std::string& payload, const std::string& storeText,
                                int storeValue) = 0;
    // The product ids the store offers, in order.
    virtual std::vector<std::string> getProductIdArray() = 0;
    // The price in cents; 0 for an unknown id.
    virtual int getItemPrice(const std::string& productId) = 0;
};
