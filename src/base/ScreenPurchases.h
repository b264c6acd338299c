#pragma once
// The purchase gate of the screens' store buttons, shared by every page, so that a page inside
// the start-up event popup and the same page in the events scene wait together. Besides a
// purchase's own answer and the two-minute wait, any delivery (Item_PurchaseSuccess) and the
// return from the store's own screen (SYS_ENTER_FOREGROUND, also after a cancel or a failure)
// end every wait. GL thread only.

#include <cstdint>
#include <functional>
#include <string>

class ScreenPurchases {
public:
    static constexpr uint64_t ANSWER_WAIT_MS = 120'000;

    // Runs `purchase` unless a purchase of the product still waits; false (nothing run) then.
    // `answered`, when given, tells whether the goods have arrived.
    static bool start(const std::string& productId, std::function<bool()> answered,
                      const std::function<void()>& purchase);
    static bool isPending(const std::string& productId);
    static void clear();
};
