/*
 * Divides cents by 100 as a double, so 5 gives "$ 0.05".
 */
#include "screens/home/EventPriceText.h"

#include "base/util/MStringUtils.h"

std::string EventPriceText::fromCents(int cents) {
    return MStringUtils::toString("$ %.02f", static_cast<double>(cents) / 100.0);
}
