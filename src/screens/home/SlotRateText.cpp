/*
 * Reads a pool's draw chance from GameEventMgr for the current pool group and formats it as a
 * percentage, taking only the spacing before the sign from the language's text.
 */
#include "screens/home/SlotRateText.h"

#include <cmath>

#include "base/util/MStringUtils.h"
#include "managers/GameEventMgr.h"

namespace {

std::string percent(double value, bool spaced) {
    // Whole percents as integers, other values with one decimal.
    const double rounded = std::round(value * 10.0) / 10.0;
    // The tolerance absorbs floating-point residue: 12.04 rounds to 12.0 and prints as 12, while
    // 12.34 prints as 12.3.
    const std::string number = std::fabs(rounded - std::round(rounded)) < 1e-9
                                   ? MStringUtils::toString("%d", static_cast<int>(std::round(rounded)))
                                   : MStringUtils::toString("%.1f", rounded);
    return number + (spaced ? " %" : "%");
}

}  // namespace

int SlotRateText::poolOfType(int poolType) { return poolType + 1; }

std::string SlotRateText::rateText(int poolType, const std::string& languageText) {
    const double rate = GameEventMgr::getSlotPoolRate(GameEventMgr::getSlotPoolGroup(), poolOfType(poolType));
    return percent(rate, languageText.find(" %") != std::string::npos);
}
