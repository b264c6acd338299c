/*
 * Turns an offer into its store product, then into cents, then into text. Each step builds on the
 * one before, so an offer with no product ends as an empty text.
 */
#include "screens/progression/ShopOfferPrice.h"

#include "config/items/ShopPurchaseConfigItem.h"
#include "platform/IAPHelper.h"
#include "platform/StoreProducts.h"

namespace ShopOfferPrice {

namespace {
constexpr int CRYSTAL_PACK = 1;
constexpr int MONTH_CARD = 2;
constexpr int FOREVER_CARD = 3;

const StoreProduct* productOf(const ShopPurchaseConfigItem& row) {
    switch (row.getType()) {
        case CRYSTAL_PACK:
            // Pack config ids start at 1 and the product index at 0, so pack 1 looks up index 0.
            return StoreProducts::find(ProductKind::Crystal, row.getConfigId() - 1);
        case MONTH_CARD:
            return StoreProducts::find(ProductKind::MonthCard, -1);
        case FOREVER_CARD:
            return StoreProducts::find(ProductKind::ForeverCard, -1);
        default:
            return nullptr;
    }
}
}  // namespace

std::string productId(const ShopPurchaseConfigItem& row) {
    const StoreProduct* product = productOf(row);
    return product != nullptr ? product->id : "";
}

int cents(const ShopPurchaseConfigItem& row) {
    const std::string id = productId(row);
    // The store helper is not asked about an offer that has no product id.
    return id.empty() ? 0 : IAPHelper::getInstance()->getItemPrice(id);
}

// Expects an amount of 0 or more. 499 gives "4.99", 250 drops the last zero and gives "2.5", 205
// keeps the inner zero and gives "2.05", and 1000 gives "10".
std::string dollars(int cents) {
    std::string text = std::to_string(cents / 100);
    const int rest = cents % 100;
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

std::string text(const ShopPurchaseConfigItem& row) {
    const int price = cents(row);
    return price > 0 ? "$ " + dollars(price) : "";
}

}  // namespace ShopOfferPrice
