#include "screens/home/SlotRateText.h"

#include <algorithm>
#include <cmath>

#include "base/util/MStringUtils.h"
#include "managers/GameEventMgr.h"

namespace {

std::string percent(double value, bool spaced) {
    // Whole percents as integers, other values with one decimal.
    const double rounded = std::round(value * 10.0) / 10.0;
    const std::string number = std::fabs(rounded - std::round(rounded)) < 1e-9
                                   ? MStringUtils::toString("%d", static_cast<int>(std::round(rounded)))
                                   : MStringUtils::toString("%.1f", rounded);
    return number + (spaced ? " %" : "%");
}

}  // namespace

int SlotRateText::poolOfType(int poolType) { return poolType + 1; }

std::string SlotRateText::rateText(int poolType, const std::string& languageText) {
    const int pool = poolOfType(poolType);
    double low = 100.0;
    double high = 0.0;
    for (int group = 1; group <= GameEventMgr::SLOT_POOL_GROUPS; ++group) {
        const double rate = GameEventMgr::getSlotPoolRate(group, pool);
        low = std::min(low, rate);
        high = std::max(high, rate);
    }
    const bool spaced = languageText.find(" %") != std::string::npos;
    if (std::fabs(high - low) < 0.05) return percent(high, spaced);
    return percent(low, spaced) + " - " + percent(high, spaced);
}
