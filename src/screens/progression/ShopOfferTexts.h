#pragma once
// The texts and pictures that the crystal page and the recharge popup show for an offer of
// "shop_purchase": its name, its bonus line, its VIP experience, its icon and its button's node name.

#include <string>

class ShopPurchaseConfigItem;

namespace ShopOfferTexts {
constexpr int CRYSTAL_PACK = 1;
constexpr int MONTH_CARD = 2;
constexpr int FOREVER_CARD = 3;

// The crystals of a pack, or the card's name; "" for another type.
std::string name(const ShopPurchaseConfigItem& row);
// "+<bonus> <EXTRA>" when the bonus is above 0, else "".
std::string bonus(int extra);
// "+<exp> <VIP_EXP>".
std::string vipExp(const ShopPurchaseConfigItem& row);
// The picture of the offer: one of the six crystal piles by config id, or the card's icon.
const char* icon(const ShopPurchaseConfigItem& row);
// "buy_crystal_<id>", "buy_month_card", "buy_forever_card"; "buy_offer_<id>" for another type.
std::string buttonName(const ShopPurchaseConfigItem& row);
}  // namespace ShopOfferTexts
