/*
 * Keeps the shop's counters, times, gift packs and delivered orders, and converts them to and from
 * one JSON object. parse receives the contents of that object, while dump builds it and adds it to
 * the parent under NAME. Both go through the accessors for the single values, most of which are
 * virtual, so an override also takes part in loading and saving.
 */
#include "document/ShopSaver.h"

#include <algorithm>

#include "base/util/JSONHelper.h"
#include "config/ConfigMath.h"
#include "document/SaverJson.h"

// These strings are member names in saved documents. After a change to one, parse no longer finds
// the value in existing saves and falls back to its default.
const char* const ShopSaver::NAME = "shop";
const char* const ShopSaver::KEY_PURCHASE_TIMES = "purchase_times";
const char* const ShopSaver::KEY_GIFTPACK = "giftpack";
const char* const ShopSaver::KEY_GIFTPACK_LOCAL = "giftpack_local";
const char* const ShopSaver::KEY_EXCHANGE_ITEMS = "exchange_items";
const char* const ShopSaver::KEY_MONTHCARD_DAYS = "monthcard_days";
const char* const ShopSaver::KEY_MONTHCARD_CLAIM_TIME = "monthcard_claim_time";
const char* const ShopSaver::KEY_MONTHCARD_UNDATED = "monthcard_undated";
const char* const ShopSaver::KEY_FOREVERCARD = "forevercard";
const char* const ShopSaver::KEY_FOREVERCARD_CLAIM_TIME = "forevercard_claim_time";
const char* const ShopSaver::KEY_DELIVERED_ORDERS = "delivered_orders";

ShopSaver::ShopSaver() : BaseSaver(NAME) {}

int ShopSaver::getPurchaseTimes(int rowId) const {
    auto it = purchaseTimes_.find(rowId);
    return it == purchaseTimes_.end() ? 0 : it->second;
}

int ShopSaver::addPurchaseTimes(int rowId) {
    // operator[] creates a missing entry with 0, so the count of a first purchase starts from
    // there. The reference writes the new count back without a second lookup.
    int& count = purchaseTimes_[rowId];
    count = saturatingAdd(count, 1);
    return count;
}

// A stored time of 0 reads the same as an offer without an entry.
int64_t ShopSaver::getExchangeItem(int rowId) const {
    auto it = exchangeTimes_.find(rowId);
    return it == exchangeTimes_.end() ? 0 : it->second;
}

void ShopSaver::setExchangeItem(int rowId, int64_t time) { exchangeTimes_[rowId] = time; }

void ShopSaver::parse(const engine::JsonNode& node) {
    // Cleared first, so that an offer missing from the new document does not keep its old count.
    purchaseTimes_.clear();
    saverjson::forEachMember(JSONHelper::opt(node, KEY_PURCHASE_TIMES),
                             [this](int id, const engine::JsonNode& v) { purchaseTimes_[id] = saverjson::toInt(v); });
    // Callers may still hold pointers from getGiftpack or createGiftpack, and these must outlive a
    // reload. The old packs are therefore retired before the new ones are read.
    giftpacks_.retireAll();
    giftpacks_.parseMembers(JSONHelper::opt(node, KEY_GIFTPACK));
    localGiftpacks_.retireAll();
    localGiftpacks_.parseMembers(JSONHelper::opt(node, KEY_GIFTPACK_LOCAL));
    exchangeTimes_.clear();
    saverjson::forEachMember(JSONHelper::opt(node, KEY_EXCHANGE_ITEMS),
                             [this](int id, const engine::JsonNode& v) { exchangeTimes_[id] = saverjson::toLong(v); });
    setMonthCardDays(JSONHelper::optInt(node, KEY_MONTHCARD_DAYS, 0));
    setMonthCardClaimTime(JSONHelper::optLong(node, KEY_MONTHCARD_CLAIM_TIME, 0));
    // The setter stores its argument unchecked, so the range is enforced here for loaded data:
    // 5000 becomes 1000 and -3 becomes 0.
    setMonthCardsUndated(std::clamp(JSONHelper::optInt(node, KEY_MONTHCARD_UNDATED, 0), 0, MAX_MONTH_CARDS_UNDATED));
    setForeverCard(JSONHelper::optBool(node, KEY_FOREVERCARD, false));
    setForeverCardClaimTime(JSONHelper::optLong(node, KEY_FOREVERCARD_CLAIM_TIME, 0));
    deliveredOrders_.clear();
    const engine::JsonNode orders = JSONHelper::optArray(node, KEY_DELIVERED_ORDERS);
    // Entries that are not strings, or are empty, are skipped. A repeated id is stored once, since
    // the container is a set.
    for (std::size_t i = 0; i < orders.size(); ++i)
        if (orders.at(i).isString() && !orders.at(i).text().empty()) deliveredOrders_.emplace(orders.at(i).text());
}

void ShopSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_PURCHASE_TIMES, saverjson::intMap(purchaseTimes_));
    out.add(KEY_GIFTPACK, giftpacks_.dump());
    out.add(KEY_GIFTPACK_LOCAL, localGiftpacks_.dump());
    out.add(KEY_EXCHANGE_ITEMS, saverjson::longMap(exchangeTimes_));
    out.add(KEY_MONTHCARD_DAYS, JsonNode::integer(getMonthCardDays()));
    out.add(KEY_MONTHCARD_CLAIM_TIME, JsonNode::integer(getMonthCardClaimTime()));
    // Written only while a card waits for its date, so that other saves keep their form.
    if (getMonthCardsUndated() > 0) out.add(KEY_MONTHCARD_UNDATED, JsonNode::integer(getMonthCardsUndated()));
    out.add(KEY_FOREVERCARD, JsonNode::boolean(getForeverCard()));
    out.add(KEY_FOREVERCARD_CLAIM_TIME, JsonNode::integer(getForeverCardClaimTime()));
    // Written only once there is one, so that documents without store orders keep their form.
    if (!deliveredOrders_.empty()) {
        JsonNode orders = JsonNode::array();
        // The set is ordered, so ids are written in string order and not in the order of delivery.
        for (const std::string& order : deliveredOrders_) orders.append(JsonNode::string(order));
        out.add(KEY_DELIVERED_ORDERS, orders);
    }
    parent.add(NAME, out);
}
