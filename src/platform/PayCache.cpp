#include "platform/PayCache.h"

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
}  // namespace

PayCache& PayCache::getInstance() {
    static PayCache instance;
    return instance;
}

PayCache::PayCache() : path_(engine::FileUtils::getInstance().getWritablePath() + FILE_NAME) { load(); }

void PayCache::setFilePath(const std::string& path) {
    path_ = path;
    items_.clear();
    rewards_.clear();
    load();
}

void PayCache::load() {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(path_)) return;
    const std::optional<std::string> text = files.getContents(path_);
    const engine::JsonParseResult parsed = engine::parseJson(text.value_or(std::string()));
    if (!text || !parsed.ok || !parsed.root.isArray()) {
        // Never overwrite purchases that could not be read: keep the file aside for a person.
        QV_LOGE("platform: the pay cache %s is unreadable; kept aside", path_.c_str());
        engine::setAsideRejected(path_, path_ + ".bad");
        return;
    }
    for (std::size_t i = 0; i < parsed.root.size(); ++i) {
        const JSONNode& record = parsed.root.at(i);
        CachedPurchase purchase{
            JSONHelper::optString(record, KEY_PRODUCT_ID), JSONHelper::optString(record, KEY_PAYLOAD),
            JSONHelper::optString(record, KEY_STORE_TEXT), JSONHelper::optInt(record, KEY_STORE_VALUE, 0)};
        if (!purchase.productId.empty()) items_.push_back(std::move(purchase));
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
        list.append(std::move(record));
    }
    const engine::WriteResult result = engine::writeFileAtomically(path_, engine::writeJson(list));
    if (!result) {
        QV_LOGE("platform: the pay cache could not be written (%s, errno %d); held in memory",
                engine::writeStepName(result.failedStep), result.error);
        return false;
    }
    return true;
}

bool PayCache::addItem(const char* productId, const char* payload, const char* storeText, int storeValue) {
    return addItem(
        CachedPurchase{productId ? productId : "", payload ? payload : "", storeText ? storeText : "", storeValue});
}

bool PayCache::addItem(const CachedPurchase& purchase) {
    items_.push_back(purchase);
    return write();
}

bool PayCache::removeItem(const CachedPurchase& purchase) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (*it == purchase) {
            items_.erase(it);
            return write();
        }
    }
    return true;
}

void PayCache::addRewardItem(int first, int second, int third) { rewards_.push_back({first, second, third}); }

void PayCache::clear() {
    items_.clear();
    rewards_.clear();
    write();
}
