#pragma once
// What a "shop_purchase" offer costs, as the store's product table charges it: the product of
// the offer and its price text ("$ 4.99", "$ 10", "$ 2.5").

#include <string>

class ShopPurchaseConfigItem;

namespace ShopOfferPrice {
// "" for an offer the store does not sell.
std::string productId(const ShopPurchaseConfigItem& row);
// The price in cents; 0 when the store does not sell the offer.
int cents(const ShopPurchaseConfigItem& row);
// "$ " and the price in dollars without trailing zeros; "" when the store does not sell it.
std::string text(const ShopPurchaseConfigItem& row);
std::string dollars(int cents);
}  // namespace ShopOfferPrice
