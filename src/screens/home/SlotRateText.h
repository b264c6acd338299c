#pragma once
// The drop-rate text of a rank row of the supply box's rates: the chance of its pool in the
// player's own stage group, computed from the weights his draws use, so that the text cannot
// disagree with them. The language's text only gives the typography (a space before "%" where
// the language writes one).

#include <string>

namespace SlotRateText {
// "pool_type" 0 is the materials pool (pool 1), a rank r + 1 the pool r + 2.
int poolOfType(int poolType);
// "x%", whole percents without a decimal, others with one.
std::string rateText(int poolType, const std::string& languageText);
}  // namespace SlotRateText
