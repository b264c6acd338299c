// The pay cache file, as the game reads it at start, and the delivery of the purchases it holds
// once the document is loaded.
// Dictionary: pay_cache
//
// The input is the file's bytes. Promises: a file or record that cannot be read is kept aside
// byte for byte, never dropped; every readable purchase is either delivered (its order recorded
// in the document) or still cached, in memory and in the rewritten file; an order is delivered
// at most once, however often the cache names it and however often it is replayed.

#include <set>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "platform/IAPHelper.h"
#include "tests/fuzz/PurchaseDelivery.h"

namespace {

// How many purchase records the file lists; -1 when it is no list the cache reads.
long listedRecords(const std::string& file) {
    const engine::JsonParseResult parsed = engine::parseJson(file);
    if (!parsed.ok) return -1;
    if (parsed.root.isArray()) return static_cast<long>(parsed.root.size());
    if (!parsed.root.isObject()) return -1;
    const engine::JsonNode* purchases = parsed.root.find("purchases");
    return purchases != nullptr && purchases->isArray() ? static_cast<long>(purchases->size()) : -1;
}

bool cached(const CachedPurchase& purchase) {
    for (const CachedPurchase& item : PayCache::getInstance().getItems())
        if (item == purchase) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::listenToDeliveries();
    fuzz::loadSmallTables();
    IAPHelper::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(fuzz::text(data, size));
    fuzz::startPurchases(&file);
    const std::vector<CachedPurchase> read = PayCache::getInstance().getItems();
    const long listed = listedRecords(file);
    if (listed < 0 || static_cast<long>(read.size()) < listed)
        FUZZ_CHECK(fuzz::files().file(fuzz::payCachePath() + ".bad") == file);

    std::set<std::string> orders;
    long withoutOrder = 0;
    for (const CachedPurchase& purchase : read) {
        if (purchase.storeText.empty())
            ++withoutOrder;
        else
            orders.insert(purchase.storeText);
    }
    IAPHelper::getInstance()->checkPayCache();
    IAPHelper::getInstance()->checkPayCache();
    FUZZ_CHECK(fuzz::deliveries() <= static_cast<long>(orders.size()) + withoutOrder);

    for (const CachedPurchase& purchase : read)
        if (!purchase.storeText.empty())
            FUZZ_CHECK(cached(purchase) || fuzz::shop()->isOrderDelivered(purchase.storeText));
    // The cache's file holds what it holds in memory.
    const std::vector<CachedPurchase> held = PayCache::getInstance().getItems();
    PayCache::getInstance().setFilePath(fuzz::payCachePath());
    FUZZ_CHECK(PayCache::getInstance().getItems() == held);
    return 0;
}
