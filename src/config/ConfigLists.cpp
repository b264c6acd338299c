/*
 * Evaluates growth formulas held as text: the list is split into integers, the terms are added in
 * 64 bits, and the sum is limited to int at the end.
 */
#include "config/ConfigLists.h"

#include <algorithm>
#include <cstdint>

#include "base/util/DataHelper.h"
#include "config/ConfigMath.h"

std::vector<int> splitConfigList(const std::string& text) { return DataHelper::split(text, '|'); }

std::vector<ConfigItemPair> nonZeroPairs(std::initializer_list<ConfigItemPair> pairs) {
    std::vector<ConfigItemPair> out;
    for (const ConfigItemPair& pair : pairs)
        if (pair.second != 0) out.push_back(pair);
    return out;
}

namespace {

std::int64_t levelTerm(const std::vector<int>& values, int level) {
    // Levels below 1 count as level 1, which adds no growth; the 64-bit steps keep the product
    // from overflowing.
    const std::int64_t steps = std::max(level, 1) - std::int64_t{1};
    return values.size() > 1 ? steps * values[1] : 0;
}

}  // namespace

int evaluateStatList(const std::string& text, int level, int star) {
    if (text.empty()) return 0;
    const std::vector<int> values = splitConfigList(text);
    // "100|10|5" at level 3 and star 2 gives 100 + 20, then + 10, so 130.
    std::int64_t total = addSaturating(values[0], levelTerm(values, level));
    if (values.size() > 2) total = addSaturating(total, std::int64_t{star} * values[2]);
    return saturateToInt(total);
}

int evaluateLevelList(const std::string& text, int level) {
    if (text.empty()) return 0;
    const std::vector<int> values = splitConfigList(text);
    return saturateToInt(addSaturating(values[0], levelTerm(values, level)));
}
