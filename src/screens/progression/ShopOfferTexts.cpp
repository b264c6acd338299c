/*
 * Maps an offer's type to the words, picture and node name shown for it. The functions share no
 * state and read only the row, or the number given, and the current strings. Each switch has a
 * default, so an unknown type still gets a valid result.
 */
#include "screens/progression/ShopOfferTexts.h"

#include <algorithm>

#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "config/items/ShopPurchaseConfigItem.h"
#include "managers/StringManager.h"

namespace ShopOfferTexts {

namespace {
std::string text(int id) { return StringManager::getInstance()->getString(id); }
}  // namespace

std::string name(const ShopPurchaseConfigItem& row) {
    switch (row.getType()) {
        case CRYSTAL_PACK:
            // A row with 500 crystals gives "500 " and the translated word.
            return std::to_string(row.getNum()) + " " + text(TextDefine::CRYSTALS);
        case MONTH_CARD:
            return text(TextDefine::DIAMOND_CARD);
        case FOREVER_CARD:
            return text(TextDefine::CENTURION_CARD);
        default:
            return "";
    }
}

// Zero and negative numbers both give an empty text, so no "+0" line appears.
std::string bonus(int extra) { return extra > 0 ? "+" + std::to_string(extra) + " " + text(TextDefine::EXTRA) : ""; }

std::string vipExp(const ShopPurchaseConfigItem& row) {
    // Unlike the bonus line, this one is never empty: a row with 0 experience gives "+0" and the
    // word.
    return "+" + std::to_string(row.getVipExp()) + " " + text(TextDefine::VIP_EXP);
}

const char* icon(const ShopPurchaseConfigItem& row) {
    static const char* const piles[] = {TexturesConst::SHOP_CRYSTAL_1, TexturesConst::SHOP_CRYSTAL_2,
                                        TexturesConst::SHOP_CRYSTAL_3, TexturesConst::SHOP_CRYSTAL_4,
                                        TexturesConst::SHOP_CRYSTAL_5, TexturesConst::SHOP_CRYSTAL_6};
    switch (row.getType()) {
        case MONTH_CARD:
            return TexturesConst::MONTH_CARD_ICON;
        case FOREVER_CARD:
            return TexturesConst::FOREVER_CARD_ICON;
        case CRYSTAL_PACK:
            // The clamp keeps the index inside the array of six: id 3 takes piles[2], id 0 takes
            // piles[0] and id 9 takes piles[5].
            return piles[std::clamp(row.getConfigId(), 1, 6) - 1];
        default:
            return TexturesConst::SHOP_CRYSTAL_1;
    }
}

// Packs and unknown types carry their config id to keep the names apart. The cards have fixed
// names, which identify a node only while one offer of each card type is shown.
std::string buttonName(const ShopPurchaseConfigItem& row) {
    switch (row.getType()) {
        case CRYSTAL_PACK:
            return "buy_crystal_" + std::to_string(row.getConfigId());
        case MONTH_CARD:
            return "buy_month_card";
        case FOREVER_CARD:
            return "buy_forever_card";
        default:
            return "buy_offer_" + std::to_string(row.getConfigId());
    }
}

}  // namespace ShopOfferTexts
