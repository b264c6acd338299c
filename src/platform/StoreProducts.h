#pragma once
// The store's product table: every id the game sells for real money, its kind, its price in
// cents, its index within its kind and, for gift packs, the event page that offers it.

#include <string>
#include <vector>

enum class ProductKind {
    Crystal,
    Accessory,
    GiftpackWeapons,
    GiftpackCubes,
    GiftpackAccessory,
    GiftpackResearch,
    MonthCard,
    ForeverCard,
    Skin,
    GiftpackSkin,
    GiftpackSingleAccessory,
};

struct StoreProduct {
    const char* id;
    ProductKind kind;
    int price;    // cents; 0 for the single accessory pack, which has none
    int index;    // within its kind; -1 for kinds of one product
    int pageId;   // the gift-pack event page; 0 for none
    bool listed;  // handed to the store in the product list
};

class StoreProducts {
public:
    StoreProducts() = delete;
    // In table order.
    static const std::vector<StoreProduct>& all();
    // Null for an id the table does not have.
    static const StoreProduct* find(const std::string& productId);
    // The product of that kind and index; null when none.
    static const StoreProduct* find(ProductKind kind, int index);
};
