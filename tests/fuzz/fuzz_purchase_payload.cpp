// A finished purchase as the Java store side reports it to the purchase native: product id,
// payload and order id as Java strings (UTF-16), and the store's value.
// Dictionary: purchase
//
// The input is three texts in UTF-16 (little-endian code units), each ended by a zero unit, then
// up to four bytes of the value. The texts are converted as the native converts a Java string and
// handed to the relay with the purchase flow registered; then the same report arrives again.
// Promises: every text arrives as well-formed UTF-8; the purchase is delivered or stays in the pay
// cache (nothing paid is dropped, nothing is held back in the relay); an order is delivered at
// most once, its repeat gets nothing more.

#include <string>

#include "engine/jni/JniText.h"
#include "platform/IAPHelper.h"
#include "platform/PurchaseRelay.h"
#include "tests/fuzz/PurchaseDelivery.h"

namespace {

// The next zero-ended UTF-16 text of the input, from `at` on.
std::u16string nextText(const std::uint8_t* data, std::size_t size, std::size_t& at) {
    std::u16string units;
    while (at + 1 < size) {
        const char16_t unit = static_cast<char16_t>(data[at] | (data[at + 1] << 8));
        at += 2;
        if (unit == 0) break;
        units.push_back(unit);
    }
    return units;
}

// Well-formed UTF-8: back to UTF-16 and to UTF-8 again it is the same text.
bool wellFormed(const std::string& text) { return engine::utf16ToUtf8(engine::utf8ToUtf16(text)) == text; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::listenToDeliveries();
    fuzz::loadSmallTables();
    PurchaseRelay::setHandler(IAPHelper::getInstance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    const std::string productId = engine::utf16ToUtf8(nextText(data, size, at));
    const std::string payload = engine::utf16ToUtf8(nextText(data, size, at));
    const std::string order = engine::utf16ToUtf8(nextText(data, size, at));
    std::uint32_t value = 0;
    for (int shift = 0; at < size && shift < 32; shift += 8) value |= static_cast<std::uint32_t>(data[at++]) << shift;
    FUZZ_CHECK(wellFormed(productId) && wellFormed(payload) && wellFormed(order));

    fuzz::startPurchases();
    PurchaseRelay::purchaseFinished(productId, payload, order, static_cast<int>(value));
    FUZZ_CHECK(PurchaseRelay::heldCount() == 0);
    const int first = fuzz::deliveries();
    FUZZ_CHECK(first <= 1);
    bool cached = false;
    for (const CachedPurchase& item : PayCache::getInstance().getItems())
        cached = cached || (item.productId == productId && item.payload == payload && item.storeText == order);
    FUZZ_CHECK(first == 1 || cached);
    if (first == 1 && !order.empty()) FUZZ_CHECK(fuzz::shop()->isOrderDelivered(order));

    PurchaseRelay::purchaseFinished(productId, payload, order, static_cast<int>(value));
    if (!order.empty()) FUZZ_CHECK(fuzz::deliveries() == first || (first == 0 && fuzz::deliveries() == 1));
    return 0;
}
