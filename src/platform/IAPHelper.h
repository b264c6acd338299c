#pragma once
// The store purchase flow: starts purchases of the product table with their payload, and
// delivers a finished purchase through the shop exactly once. The product id that the store
// reports decides what is delivered; the payload only names the accessory or skin of the
// products that sell one of several. Each order id is recorded in the document with its goods,
// so an order the store reports again gets nothing more. A purchase waits in the pay cache,
// which survives restarts, until its goods are in the saved document. GL thread only.

#include <string>
#include <vector>

#include "document/ItemAmount.h"
#include "managers/ManagerHooks.h"
#include "platform/PayCache.h"
#include "platform/StorePurchaseHandler.h"

struct StoreProduct;

class IAPHelper : public StorePurchaseHandler, public PurchaseBridge {
public:
    static constexpr const char* PAYLOAD_KEY_CONFIG_ID = "config_id";
    static constexpr const char* PAYLOAD_KEY_EXTRA_NUM = "extra_num";
    static constexpr const char* MONTH_CARD_ID = "quorvanti_month_card";
    static constexpr const char* FOREVER_CARD_ID = "quorvanti_forever_card";

    // How one finished purchase ended.
    // DeliveredUnsaved: given, but the document could not be written, so the purchase stays cached.
    enum class Delivery { Delivered, DeliveredUnsaved, AlreadyDelivered, Failed };

    static IAPHelper* getInstance();

    int getItemPrice(const std::string& productId) override;
    // The 25 ids handed to the store, in table order.
    std::vector<std::string> getProductIdArray() override;
    // The product of a gift-pack page (201 to 204); "" for any other.
    std::string getGiftpackId(int pageId);

    void purchaseCrystal(int index, int configId, int extra) override;
    // index 0 to 3: the 199, 499, 999 and 1999 cent products.
    void purchaseAccessory(int configId, int index);
    // price: the skin's price class, 5 or 10; any other starts nothing.
    void purchaseSkin(int configId, int price);
    // The pack's price picks the product; a price no product has starts nothing.
    void purchaseGiftpackAccessory(int configId) override;
    void purchaseGiftpackResearch(int configId) override;
    void purchaseGiftpackWeapon();
    void purchaseGiftpackCube();
    void purchaseGiftpackSkin();
    void purchaseMonthCard() override;
    void purchaseForeverCard() override;
    void purchaseItem(const char* productId, std::string payload);

    // A purchase the store reports as finished. Before the document is loaded it waits in the
    // pay cache; otherwise it is delivered at once, or kept in the cache when the goods could not
    // be delivered.
    void verifyPurchase(const std::string& productId, const std::string& payload, const std::string& storeText,
                        int storeValue) override;
    void verifyPurchase(const char* productId, const char* payload, const char* storeText, int storeValue);
    // Delivers the cached purchases in arrival order (the document is loaded); what fails to be
    // delivered stays cached.
    void checkPayCache();

    static std::string makePayload(int configId);
    static std::string makePayload(int configId, int extraNum);

private:
    IAPHelper() = default;
    Delivery deliver(const CachedPurchase& purchase);
    // Hands the goods over; false when nothing could be delivered. A crystal purchase gives the
    // bonus kept with it when it started, capped by the discount kept with it.
    bool deliverGoods(const StoreProduct& product, int payloadConfigId, const CachedPurchase& purchase,
                      ItemAmounts& rewards);
    // The rest of a delivery: experience, save, statistics, event, upload, toast or popup; false
    // when the save failed.
    bool finishDelivered(const StoreProduct& product, const CachedPurchase& purchase, const ItemAmounts& rewards);
    void purchaseProduct(const StoreProduct* product, const std::string& payload);
};
