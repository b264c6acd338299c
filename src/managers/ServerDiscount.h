#pragma once
// The crystal discount that the server-time reply announces, read by the events and the shop.
// The online service that holds the reply registers itself; until then (and offline) no discount
// runs, as after a reply without a discount.

#include <cstdint>

class DiscountSource {
public:
    virtual ~DiscountSource() = default;
    // Discount start <= server time <= discount end.
    virtual bool isInDiscount() = 0;
    // Server seconds.
    virtual int64_t getDiscountEndTime() = 0;
    // Extra crystals in percent.
    virtual int getDiscountExtra() = 0;
};

namespace ServerDiscount {

// Installs the source (not owned; null: no discount).
void setSource(DiscountSource* source);
bool isInDiscount();
int64_t getDiscountEndTime();
int getDiscountExtra();

}  // namespace ServerDiscount
