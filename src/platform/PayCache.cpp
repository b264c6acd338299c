/*
 * Mirrors the held purchases and offers in one JSON file. The constructor and setFilePath go
 * through load, which fills the lists from the file; the methods that change purchases or offers
 * alter the lists in memory first and then call write, which builds the whole file anew from them.
 * A failed write therefore takes nothing out of memory, and the next one that succeeds brings the
 * file up to date. Since load checks the records it reads, write has to produce a form that load
 * accepts.
 */
#include "platform/PayCache.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/util/JSONHelper.h"
#include "engine/base/Log.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/FileUtils.h"
#include "engine/io/RejectedCopies.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {
constexpr const char* KEY_PRODUCT_ID = "product_id";
constexpr const char* KEY_PAYLOAD = "payload";
constexpr const char* KEY_STORE_TEXT = "store_text";
constexpr const char* KEY_STORE_VALUE = "store_value";
constexpr const char* KEY_OFFER_EXTRA = "offer_extra";
constexpr const char* KEY_OFFER_DISCOUNT = "offer_discount";
constexpr const char* KEY_PURCHASES = "purchases";
constexpr const char* KEY_OFFERS = "offers";
constexpr const char* KEY_EXTRA = "extra";
constexpr const char* KEY_DISCOUNT = "discount";

// A kept count below 0 is none the game kept; written only when kept.
bool isBadKept(const JSONNode& record, const char* key, int value) { return record.find(key) != nullptr && value < 0; }
}  // namespace

PayCache& PayCache::getInstance() {
    static PayCache instance;
    return instance;
}

// The writable directory is asked for once, at construction; a later change of directory reaches
// the cache through setFilePath.
PayCache::PayCache() : path_(engine::FileUtils::getInstance().getWritablePath() + FILE_NAME) { load(); }

void PayCache::setFilePath(const std::string& path) {
    path_ = path;
    // The lists are emptied first because load appends to them, and returns early when the new
    // file does not exist.
    items_.clear();
    offers_.clear();
    rewards_.clear();
    load();
}

// Works in two stages: a file whose outer form is wrong is set aside whole and nothing is taken
// from it; otherwise the records are judged one by one, and the good ones are kept in file order.
void PayCache::load() {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(path_)) return;
    const std::optional<std::string> text = files.getContents(path_);
    const engine::JsonParseResult parsed = engine::parseJson(text.value_or(std::string()));
    const bool oldForm = parsed.ok && parsed.root.isArray();
    // Looked up separately so that an object without a purchases array is rejected below, while
    // one with an empty array is accepted as an empty cache.
    const JSONNode* listed = parsed.ok && parsed.root.isObject() ? parsed.root.find(KEY_PURCHASES) : nullptr;
    const JSONNode purchases = oldForm ? parsed.root : JSONHelper::optArray(parsed.root, KEY_PURCHASES);
    const JSONNode offers = JSONHelper::optArray(parsed.root, KEY_OFFERS);
    if (!text || !parsed.ok || !(oldForm || (listed != nullptr && listed->isArray()))) {
        // Never overwrite purchases that could not be read: keep the file aside for a person.
        QV_LOGE("platform: the pay cache %s is unreadable; kept aside", path_.c_str());
        engine::setAsideRejected(path_, path_ + ".bad");
        return;
    }
    size_t unreadable = 0;
    for (std::size_t i = 0; i < purchases.size(); ++i) {
        const JSONNode& record = purchases.at(i);
        // The two offer fields default to -1, so a record without them loads as "none kept". The
        // key lookup in isBadKept tells this apart from a stored negative: no offer_extra gives -1
        // and passes, while a stored offer_extra of -5 makes the record unreadable.
        CachedPurchase purchase{
            JSONHelper::optString(record, KEY_PRODUCT_ID),   JSONHelper::optString(record, KEY_PAYLOAD),
            JSONHelper::optString(record, KEY_STORE_TEXT),   JSONHelper::optInt(record, KEY_STORE_VALUE, 0),
            JSONHelper::optInt(record, KEY_OFFER_EXTRA, -1), JSONHelper::optInt(record, KEY_OFFER_DISCOUNT, -1)};
        // A kept bonus is a count of crystals, a kept discount a percent: a negative one is none
        // the game kept.
        const bool badKept = isBadKept(record, KEY_OFFER_EXTRA, purchase.offeredExtra) ||
                             isBadKept(record, KEY_OFFER_DISCOUNT, purchase.offeredDiscount);
        if (!record.isObject() || purchase.productId.empty() || badKept)
            ++unreadable;
        else
            items_.push_back(std::move(purchase));
    }
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const JSONNode& record = offers.at(i);
        CachedOffer offer{JSONHelper::optString(record, KEY_PRODUCT_ID), JSONHelper::optInt(record, KEY_EXTRA, -1),
                          JSONHelper::optInt(record, KEY_DISCOUNT, -1)};
        // An offer that fails here is dropped without being counted, so it does not cause the file
        // to be set aside. The bonus is required, as its default of -1 fails the test; a missing
        // discount is accepted and stays -1.
        if (!offer.productId.empty() && offer.extra >= 0 && !isBadKept(record, KEY_DISCOUNT, offer.discount))
            offers_.push_back(std::move(offer));
    }
    if (unreadable > 0) {
        // A record that cannot be taken may be a paid purchase: the file is kept aside for a
        // person before the readable records are written back without it.
        QV_LOGE("platform: %zu records of the pay cache %s are unreadable; the file is kept aside", unreadable,
                path_.c_str());
        // The rewrite waits for the set-aside to succeed, because it would otherwise replace the
        // one file that still holds the unreadable records.
        if (engine::setAsideRejected(path_, path_ + ".bad")) write();
    }
    if (!items_.empty()) QV_LOGI("platform: %zu purchases wait in the pay cache", items_.size());
}

bool PayCache::write() const {
    engine::JsonNode list = engine::JsonNode::array();
    for (const CachedPurchase& purchase : items_) {
        engine::JsonNode record = engine::JsonNode::object();
        record.add(KEY_PRODUCT_ID, engine::JsonNode::string(purchase.productId));
        record.add(KEY_PAYLOAD, engine::JsonNode::string(purchase.payload));
        record.add(KEY_STORE_TEXT, engine::JsonNode::string(purchase.storeText));
        record.add(KEY_STORE_VALUE, engine::JsonNode::integer(purchase.storeValue));
        // Left out when negative, not written as -1: load treats a stored negative as a bad record
        // and would refuse the purchase at the next start. A kept 0 is written, since it differs
        // from "none kept".
        if (purchase.offeredExtra >= 0) record.add(KEY_OFFER_EXTRA, engine::JsonNode::integer(purchase.offeredExtra));
        if (purchase.offeredDiscount >= 0)
            record.add(KEY_OFFER_DISCOUNT, engine::JsonNode::integer(purchase.offeredDiscount));
        list.append(std::move(record));
    }
    engine::JsonNode offers = engine::JsonNode::array();
    for (const CachedOffer& offer : offers_) {
        engine::JsonNode record = engine::JsonNode::object();
        record.add(KEY_PRODUCT_ID, engine::JsonNode::string(offer.productId));
        record.add(KEY_EXTRA, engine::JsonNode::integer(offer.extra));
        if (offer.discount >= 0) record.add(KEY_DISCOUNT, engine::JsonNode::integer(offer.discount));
        offers.append(std::move(record));
    }
    engine::JsonNode file = engine::JsonNode::object();
    file.add(KEY_PURCHASES, std::move(list));
    file.add(KEY_OFFERS, std::move(offers));
    const engine::WriteResult result = engine::writeFileAtomically(path_, engine::writeJson(file));
    if (!result) {
        QV_LOGE("platform: the pay cache could not be written (%s, errno %d); held in memory",
                engine::writeStepName(result.failedStep), result.error);
        return false;
    }
    return true;
}

// Null texts become empty strings. The offer fields are not given, so they keep their default of
// -1.
bool PayCache::addItem(const char* productId, const char* payload, const char* storeText, int storeValue) {
    return addItem(
        CachedPurchase{productId ? productId : "", payload ? payload : "", storeText ? storeText : "", storeValue});
}

// Does not look for duplicates: the same purchase added twice makes two records, and removeItem
// takes away one at a time.
bool PayCache::addItem(const CachedPurchase& purchase) {
    items_.push_back(purchase);
    return write();
}

// Equality covers all six fields, the kept bonus and discount included, so the caller has to pass
// the record as it was stored. With no match the file is left alone and the result is true. The
// erase shifts the vector behind getItems, so a loop that removes while it walks needs its own
// copy of the list.
bool PayCache::removeItem(const CachedPurchase& purchase) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (*it == purchase) {
            items_.erase(it);
            return write();
        }
    }
    return true;
}

// The values are clamped to what load accepts: a bonus of -3 is kept as 0, a discount of -7 as -1,
// and a discount of 0 stays 0.
bool PayCache::addOffer(const std::string& productId, int extra, int discount) {
    offers_.push_back(CachedOffer{productId, std::max(extra, 0), std::max(discount, -1)});
    return write();
}

// Searches from the front, where the oldest offers are: after bonuses of 10 and then 20 were added
// for one product, the first call returns 10 and the second 20. The offer is moved out before the
// erase, which invalidates the iterator.
std::optional<CachedOffer> PayCache::takeOffer(const std::string& productId) {
    for (auto it = offers_.begin(); it != offers_.end(); ++it) {
        if (it->productId == productId) {
            CachedOffer offer = std::move(*it);
            offers_.erase(it);
            write();
            return offer;
        }
    }
    return std::nullopt;
}

// Held in memory alone: write does not include the rewards, so they do not outlast the process.
void PayCache::addRewardItem(int first, int second, int third) { rewards_.push_back({first, second, third}); }

// The file stays in place with two empty arrays, which load reads back as an empty cache.
void PayCache::clear() {
    items_.clear();
    offers_.clear();
    rewards_.clear();
    write();
}
