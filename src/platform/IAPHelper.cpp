/*
 * Starts store purchases and delivers what the store reports as bought. The purchase functions
 * pick a product and a payload and pass them to PlatformHelper. verifyPurchase puts the reported
 * purchase in PayCache, then deliver checks its order id, gives the goods through deliverGoods and
 * saves in finishDelivered. An entry leaves the cache only once it is settled; checkPayCache tries
 * the others again and needs a loaded document. The order ids recorded in ShopSaver let such a
 * repeat be recognised.
 */
#include "platform/IAPHelper.h"

#include <algorithm>
#include <optional>

#include "base/util/EventDef.h"
#include "base/util/JSONHelper.h"
#include "config/AccessoryConfig.h"
#include "config/GiftAccessoryV2Config.h"
#include "config/GiftResearchConfig.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ShopSaver.h"
#include "engine/base/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "managers/AccessoryMgr.h"
#include "managers/GameEventMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/PlayerMgr.h"
#include "managers/ShopMgr.h"
#include "managers/SkinMgr.h"
#include "managers/StringManager.h"
#include "managers/WeaponMgr.h"
#include "net/DocumentService.h"
#include "platform/PlatformHelper.h"
#include "platform/PlatformUi.h"
#include "platform/StatisticsService.h"
#include "platform/StoreProducts.h"

namespace {

// Passed to addWeeklyMissionExp in finishDelivered: the first gains 1 for a purchase, the second
// the purchase's value.
constexpr int WEEKLY_PURCHASE_DAY = 6;
constexpr int WEEKLY_PURCHASE_VALUE = 7;
// The skin products by the skin table's price class (whole dollars).
constexpr int SKIN_PRICE_CLASS[] = {5, 10};

// Relies on the saver registered under this name being a ShopSaver, as static_cast does not check.
// During a delivery it is called only after documentReady has held.
ShopSaver* shopSaver() { return static_cast<ShopSaver*>(GameDataMgr::getInst(0)->getSaver(ShopSaver::NAME)); }

// The document the shop delivers into is loaded and bound.
bool documentReady() { return GameDocument::getInstance()->isLoaded() && GameDataMgr::getInst(0)->isSetuped(); }

// Gives 0 for an empty payload, for text that is not JSON and for a missing id. Accessory and skin
// deliveries refuse 0; the other kinds do not use the id.
int payloadConfigId(const std::string& payload) {
    if (payload.empty()) return 0;
    const engine::JsonParseResult parsed = engine::parseJson(payload);
    if (!parsed.ok) return 0;
    return JSONHelper::optInt(parsed.root, IAPHelper::PAYLOAD_KEY_CONFIG_ID, 0);
}

// The accessory product tier of an accessory: 2 for a cube, else its rank less 2 (at least 0);
// -1 for an accessory the tables do not know.
int accessoryTier(int accessoryId) {
    if (MaterialMgr::isCube(accessoryId)) return 2;
    if (AccessoryConfig::getConfig()->getItemByConfigId(accessoryId) == nullptr) return -1;
    // Rank 4 gives tier 2 and rank 3 gives 1, while ranks 2 and 1 both give 0.
    return std::max(AccessoryMgr::getRank(accessoryId) - 2, 0);
}

// The pack on offer when its price is the product's, else the first row at that price; -1 when none.
template <class Table>
int packAtPrice(int offered, int price) {
    // The pack on offer may have changed since the purchase started, so it counts only if its
    // price still fits the product paid for.
    const auto* row = Table::getConfig()->getItemByConfigId(offered);
    if (row != nullptr && row->getPrice() == price) return offered;
    for (const auto* candidate : Table::getConfig()->rows)
        if (candidate->getPrice() == price) return candidate->getConfigId();
    return -1;
}

// Nothing more to keep: the goods are in the saved document, or were given before.
bool isSettled(IAPHelper::Delivery delivery) {
    // Failed and DeliveredUnsaved both keep the purchase in the cache for another try.
    return delivery == IAPHelper::Delivery::Delivered || delivery == IAPHelper::Delivery::AlreadyDelivered;
}

void post(const char* event) { GameDataMgr::updateEvent(event, nullptr); }

}  // namespace

IAPHelper* IAPHelper::getInstance() {
    static IAPHelper instance;
    return &instance;
}

// An unknown product has price 0, so 0 must not be read as free.
int IAPHelper::getItemPrice(const std::string& productId) {
    const StoreProduct* product = StoreProducts::find(productId);
    return product != nullptr ? product->price : 0;
}

std::vector<std::string> IAPHelper::getProductIdArray() {
    std::vector<std::string> ids;
    for (const StoreProduct& product : StoreProducts::all())
        if (product.listed) ids.emplace_back(product.id);
    return ids;
}

// Other pages give an empty text, which is no product id.
std::string IAPHelper::getGiftpackId(int pageId) {
    switch (pageId) {
        case 201:
            return "quorvanti_giftpack_weapons";
        case 202:
            return "quorvanti_giftpack_cubes";
        case 203:
            return "quorvanti_giftpack_accessory";
        case 204:
            return "quorvanti_giftpack_skin_999";
        default:
            return "";
    }
}

// The payload comes back with the purchase in verifyPurchase, and payloadConfigId reads the id
// from it under the same key.
std::string IAPHelper::makePayload(int configId) {
    engine::JsonNode payload = engine::JsonNode::object();
    payload.add(PAYLOAD_KEY_CONFIG_ID, engine::JsonNode::integer(configId));
    return engine::writeJson(payload);
}

std::string IAPHelper::makePayload(int configId, int extraNum) {
    engine::JsonNode payload = engine::JsonNode::object();
    payload.add(PAYLOAD_KEY_CONFIG_ID, engine::JsonNode::integer(configId));
    payload.add(PAYLOAD_KEY_EXTRA_NUM, engine::JsonNode::integer(extraNum));
    return engine::writeJson(payload);
}

// Takes the result of a product lookup as it is: null is logged and no purchase starts.
void IAPHelper::purchaseProduct(const StoreProduct* product, const std::string& payload) {
    if (product == nullptr) {
        QV_LOGW("store: no product for that purchase; nothing started");
        return;
    }
    purchaseItem(product->id, payload);
}

void IAPHelper::purchaseCrystal(int index, int configId, int extra) {
    const StoreProduct* product = StoreProducts::find(ProductKind::Crystal, index);
    // The bonus shown now is the one delivered, even when a discount ends before the store answers.
    const ShopMgr* shop = ShopMgr::getInstance();
    // Kept before the purchase starts, so that the offer is there when the store answers. The shop
    // counts crystal offers from 1 and the products from 0: index 0 asks for extra 1, and
    // deliverGoods adds the same 1.
    if (product != nullptr)
        PayCache::getInstance().addOffer(product->id, shop->getCrystalExtra(index + 1), shop->getCrystalDiscount());
    purchaseProduct(product, makePayload(configId, extra));
}

void IAPHelper::purchaseAccessory(int configId, int index) {
    purchaseProduct(StoreProducts::find(ProductKind::Accessory, index), makePayload(configId));
}

// Price 5 takes skin product 0 and price 10 takes product 1; another price starts nothing.
void IAPHelper::purchaseSkin(int configId, int price) {
    for (int index = 0; index < 2; ++index)
        if (SKIN_PRICE_CLASS[index] == price)
            purchaseProduct(StoreProducts::find(ProductKind::Skin, index), makePayload(configId));
}

// The product is chosen by price alone, and delivery finds the pack by price again. Prices must
// therefore agree between the pack table and the products, and be unique within this kind, since
// the loop does not stop at a match.
void IAPHelper::purchaseGiftpackAccessory(int configId) {
    const int price = ShopMgr::getInstance()->getLocalGPAccessoryPrice(configId, 2);
    for (const StoreProduct& product : StoreProducts::all())
        if (product.kind == ProductKind::GiftpackAccessory && product.price == price)
            purchaseItem(product.id, makePayload(configId));
}

void IAPHelper::purchaseGiftpackResearch(int configId) {
    const int price = ShopMgr::getInstance()->getLocalGPResearchPrice(configId);
    for (const StoreProduct& product : StoreProducts::all())
        if (product.kind == ProductKind::GiftpackResearch && product.price == price)
            purchaseItem(product.id, makePayload(configId));
}

// These packs and the cards need no config id at delivery, so their payload is empty.
void IAPHelper::purchaseGiftpackWeapon() { purchaseItem("quorvanti_giftpack_weapons", ""); }
void IAPHelper::purchaseGiftpackCube() { purchaseItem("quorvanti_giftpack_cubes", ""); }
void IAPHelper::purchaseGiftpackSkin() { purchaseItem("quorvanti_giftpack_skin_999", ""); }
void IAPHelper::purchaseMonthCard() { purchaseItem(MONTH_CARD_ID, ""); }
void IAPHelper::purchaseForeverCard() { purchaseItem(FOREVER_CARD_ID, ""); }

// The payload's text lives only until this call returns.
void IAPHelper::purchaseItem(const char* productId, std::string payload) {
    PlatformHelper::purchaseItem(productId, payload.c_str());
}

// A null text becomes an empty one, because building a std::string from null is undefined.
void IAPHelper::verifyPurchase(const char* productId, const char* payload, const char* storeText, int storeValue) {
    verifyPurchase(std::string(productId ? productId : ""), std::string(payload ? payload : ""),
                   std::string(storeText ? storeText : ""), storeValue);
}

void IAPHelper::verifyPurchase(const std::string& productId, const std::string& payload, const std::string& storeText,
                               int storeValue) {
    CachedPurchase purchase{productId, payload, storeText, storeValue};
    PayCache& cache = PayCache::getInstance();
    const StoreProduct* product = StoreProducts::find(productId);
    if (product != nullptr && product->kind == ProductKind::Crystal) {
        // The offer is copied into the purchase before that is cached, so a later replay gives the
        // same bonus. Without an offer the purchase keeps its default values.
        if (const std::optional<CachedOffer> offer = cache.takeOffer(productId)) {
            purchase.offeredExtra = offer->extra;
            purchase.offeredDiscount = offer->discount;
        }
    }
    // Written ahead: a crash during the delivery finds the purchase again at the next start.
    cache.addItem(purchase);
    if (!documentReady()) {
        QV_LOGI("store: %s waits in the pay cache until the document is loaded", productId.c_str());
        return;
    }
    if (isSettled(deliver(purchase))) cache.removeItem(purchase);
}

void IAPHelper::checkPayCache() {
    if (!documentReady()) {
        QV_LOGW("store: the pay cache is replayed only with a loaded document");
        return;
    }
    PayCache& cache = PayCache::getInstance();
    // A copy, because removeItem changes the cache while the loop runs.
    const std::vector<CachedPurchase> waiting = cache.getItems();
    for (const CachedPurchase& purchase : waiting)
        if (isSettled(deliver(purchase))) cache.removeItem(purchase);
}

// Runs for a new purchase and for a replayed one alike. Callers check documentReady first and
// remove the purchase from the cache according to the result.
IAPHelper::Delivery IAPHelper::deliver(const CachedPurchase& purchase) {
    const StoreProduct* product = StoreProducts::find(purchase.productId);
    if (product == nullptr) {
        QV_LOGE("store: unknown product %s; kept in the pay cache", purchase.productId.c_str());
        return Delivery::Failed;
    }
    ShopSaver* shop = shopSaver();
    // The store's text serves as the order id.
    const std::string& order = purchase.storeText;
    if (order.empty()) {
        QV_LOGW("store: %s comes without an order id; it cannot be told from a repeat", product->id);
    } else if (shop->isOrderDelivered(order)) {
        // The order and its goods leave the cache only with a saved document that holds both.
        GameDocument* document = GameDocument::getInstance();
        // An earlier delivery may have failed to save. The goods are then in memory only, so the
        // save is tried again before the purchase may leave the cache.
        if (document->isUnsaved() && !document->save()) {
            QV_LOGW("store: order of %s is delivered but not saved yet; kept in the pay cache", product->id);
            return Delivery::DeliveredUnsaved;
        }
        QV_LOGW("store: order of %s already delivered; nothing more given", product->id);
        return Delivery::AlreadyDelivered;
    }
    // Recorded first, so that every save made while delivering holds the order with its goods.
    if (!order.empty()) shop->addDeliveredOrder(order);
    ItemAmounts rewards;
    if (!deliverGoods(*product, payloadConfigId(purchase.payload), purchase, rewards)) {
        // Taken back, or the next replay would take the order for delivered and the goods would
        // never be given.
        if (!order.empty()) shop->removeDeliveredOrder(order);
        QV_LOGE("store: the goods of %s could not be delivered; kept in the pay cache", product->id);
        return Delivery::Failed;
    }
    return finishDelivered(*product, purchase, rewards) ? Delivery::Delivered : Delivery::DeliveredUnsaved;
}

bool IAPHelper::deliverGoods(const StoreProduct& product, int payloadConfigId, const CachedPurchase& purchase,
                             ItemAmounts& rewards) {
    ShopMgr* shop = ShopMgr::getInstance();
    // Asks the shop first, so that a refusal leaves rewards and the event page untouched; the
    // caller then reports the delivery as failed.
    auto localPack = [&](int index, int configId, int table, int pageId) {
        if (!shop->canDeliverLocalGiftpack(index, configId, table)) return false;
        rewards = shop->onLocalGiftpackPurchased(index, configId, table);
        PlatformUiHooks::get().removeEventPage(pageId);
        return true;
    };
    switch (product.kind) {
        case ProductKind::Crystal:
            // The offer follows the product bought; the bonus is the one offered when the purchase
            // started, or, when none was kept, the shop's bonus of now.
            rewards = shop->onCrystalPurchased(product.index + 1, purchase.offeredExtra, purchase.offeredDiscount);
            // A crystal purchase without any reward counts as failed and stays in the cache.
            return !rewards.empty();
        case ProductKind::Accessory: {
            // The accessory must belong to the tier that was paid for: one of rank 3 has tier 1
            // and is delivered only for the product with index 1.
            if (payloadConfigId == 0 || accessoryTier(payloadConfigId) != product.index) return false;
            AccessoryItemSaver* accessory = GameDataMgr::getInst(0)->createAccessory(payloadConfigId);
            if (accessory == nullptr) return false;
            // An accessory already owned keeps its level.
            if (accessory->getLevel() < 1) accessory->setLevel(1);
            post(EventDef::UI_updateAccessory);
            if (MaterialMgr::isCube(payloadConfigId)) post(EventDef::UI_updateWeapon);
            return true;
        }
        case ProductKind::Skin:
            // The skin's price class must be the product's: index 0 needs 5 and index 1 needs 10.
            if (payloadConfigId == 0 || WeaponMgr::getSkinPrice(payloadConfigId) != SKIN_PRICE_CLASS[product.index])
                return false;
            SkinMgr::getInst()->onPurchasedSkin(payloadConfigId);
            ManagerHooks::redDots().checkHeadIcon();
            post(EventDef::UI_updateAccessory);
            post(EventDef::UI_updateWeapon);
            return true;
        case ProductKind::GiftpackAccessory: {
            // The offer is read at delivery time, and packAtPrice replaces it when its price
            // differs from the product's.
            const int offered = shopSaver()->getGiftpackLocal(ShopMgr::LOCAL_ACCESSORY)->getConfigId();
            return localPack(ShopMgr::LOCAL_ACCESSORY, packAtPrice<GiftAccessoryV2Config>(offered, product.price), 2,
                             product.pageId);
        }
        case ProductKind::GiftpackResearch: {
            const int offered = shopSaver()->getGiftpackLocal(ShopMgr::LOCAL_RESEARCH)->getConfigId();
            return localPack(ShopMgr::LOCAL_RESEARCH, packAtPrice<GiftResearchConfig>(offered, product.price), 0,
                             product.pageId);
        }
        // Gives the accessory pack on offer now, without comparing prices.
        case ProductKind::GiftpackSingleAccessory:
            return localPack(ShopMgr::LOCAL_ACCESSORY,
                             shopSaver()->getGiftpackLocal(ShopMgr::LOCAL_ACCESSORY)->getConfigId(), 0, product.pageId);
        case ProductKind::GiftpackWeapons:
            return localPack(ShopMgr::LOCAL_WEAPONS, -1, 0, product.pageId);
        case ProductKind::GiftpackCubes:
            return localPack(ShopMgr::LOCAL_CUBES, -1, 0, product.pageId);
        case ProductKind::GiftpackSkin:
            if (!localPack(ShopMgr::LOCAL_SKINS, -1, 0, product.pageId)) return false;
            // Its goods are skins, shown by the toast.
            rewards.clear();
            ManagerHooks::redDots().checkHeadIcon();
            post(EventDef::UI_updateAccessory);
            return true;
        case ProductKind::MonthCard:
            shop->onPurchasedMonthCard();
            return true;
        case ProductKind::ForeverCard:
            shop->onPurchasedForeverCard();
            return true;
    }
    // A kind without a case above gives nothing, so its purchase stays in the cache.
    return false;
}

// Runs once the goods are given, and returns only whether the save worked. Statistics, event,
// upload and display follow even after a failed save, since the goods are already in the loaded
// document.
bool IAPHelper::finishDelivered(const StoreProduct& product, const CachedPurchase& purchase,
                                const ItemAmounts& rewards) {
    // Integer division after adding 1 makes prices ending in 99 come out round: 499 gives 50 and
    // 999 gives 100, where plain division would give 49 and 99.
    const int value = (product.price + 1) / 10;
    GameEventMgr::getInstance()->addWeeklyMissionExp(WEEKLY_PURCHASE_DAY, 1);
    GameEventMgr::getInstance()->addWeeklyMissionExp(WEEKLY_PURCHASE_VALUE, value);
    PlayerMgr::getInstance()->addVipExp(value);
    // Comes after the mission and VIP points, so that the save is made with them already added.
    const bool saved = GameDocument::getInstance()->save();
    if (!saved) QV_LOGE("store: the document with %s could not be saved; kept in the pay cache", product.id);
    StatisticsService::getInstance()->pay(purchase.storeText.c_str(), product.id, product.price);
    post(EventDef::Item_PurchaseSuccess);
    DocumentService::getInstance()->uploadDocument(true);
    if (rewards.empty())
        PlatformUiHooks::get().showToast(StringManager::getInstance()->getString(TextDefine::Purchase_succeed));
    else
        PlatformUiHooks::get().showRewards(rewards, TextDefine::PURCHASE);
    return saved;
}
