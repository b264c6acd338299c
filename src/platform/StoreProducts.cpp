/*
 * Holds the product table and looks products up by store id or by kind and index. Both lookups
 * scan the same table from the top and return a pointer into it, or null when no row matches. Rows
 * differ in id and in their pair of kind and index, so a lookup has one possible answer.
 */
#include "platform/StoreProducts.h"

const std::vector<StoreProduct>& StoreProducts::all() {
    using K = ProductKind;
    // Built on the first call and constant from then on, so pointers handed out by find stay valid
    // until the program's static objects are destroyed. Page ids are not unique: 203 is shared by
    // the four accessory packs and the single accessory pack, which is also the one row not
    // listed.
    static const std::vector<StoreProduct> products = {
        {"quorvanti_crystal_199", K::Crystal, 199, 0, 0, true},
        {"quorvanti_crystal_499", K::Crystal, 499, 1, 0, true},
        {"quorvanti_crystal_999", K::Crystal, 999, 2, 0, true},
        {"quorvanti_crystal_1999", K::Crystal, 1999, 3, 0, true},
        {"quorvanti_crystal_4999", K::Crystal, 4999, 4, 0, true},
        {"quorvanti_crystal_9999", K::Crystal, 9999, 5, 0, true},
        {"quorvanti_accessory_199", K::Accessory, 199, 0, 0, true},
        {"quorvanti_accessory_499", K::Accessory, 499, 1, 0, true},
        {"quorvanti_accessory_999", K::Accessory, 999, 2, 0, true},
        {"quorvanti_accessory_1999", K::Accessory, 1999, 3, 0, true},
        {"quorvanti_giftpack_weapons", K::GiftpackWeapons, 999, -1, 201, true},
        {"quorvanti_giftpack_cubes", K::GiftpackCubes, 1999, -1, 202, true},
        {"quorvanti_giftpack_accessory_499", K::GiftpackAccessory, 499, 0, 203, true},
        {"quorvanti_giftpack_accessory_999", K::GiftpackAccessory, 999, 1, 203, true},
        {"quorvanti_giftpack_accessory_1999", K::GiftpackAccessory, 1999, 2, 203, true},
        {"quorvanti_giftpack_accessory_4999", K::GiftpackAccessory, 4999, 3, 203, true},
        {"quorvanti_giftpack_research_499", K::GiftpackResearch, 499, 0, 205, true},
        {"quorvanti_giftpack_research_999", K::GiftpackResearch, 999, 1, 205, true},
        {"quorvanti_giftpack_research_1999", K::GiftpackResearch, 1999, 2, 205, true},
        {"quorvanti_giftpack_research_4999", K::GiftpackResearch, 4999, 3, 205, true},
        {"quorvanti_month_card", K::MonthCard, 499, -1, 0, true},
        {"quorvanti_forever_card", K::ForeverCard, 2499, -1, 0, true},
        {"quorvanti_skin_499", K::Skin, 499, 0, 0, true},
        {"quorvanti_skin_999", K::Skin, 999, 1, 0, true},
        {"quorvanti_giftpack_skin_999", K::GiftpackSkin, 999, -1, 204, true},
        {"quorvanti_giftpack_accessory", K::GiftpackSingleAccessory, 0, -1, 203, false},
    };
    return products;
}

// Compares the whole text, including case; the std::string on the left makes this a comparison of
// characters, not of pointers.
const StoreProduct* StoreProducts::find(const std::string& productId) {
    for (const StoreProduct& product : all())
        if (productId == product.id) return &product;
    return nullptr;
}

// Kinds with one product are found only under index -1: Skin with 1 gives the 999 cent skin, while
// MonthCard with 0 gives null.
const StoreProduct* StoreProducts::find(ProductKind kind, int index) {
    for (const StoreProduct& product : all())
        if (product.kind == kind && product.index == index) return &product;
    return nullptr;
}
