#pragma once
// The drop-rate text of a rank row of the supply box's rates: the lowest and the highest chance
// of its pool over the stage groups, computed from the weights the draw uses, so that the text
// cannot disagree with the draw. The language's text only gives the typography (a space before
// "%" where the language writes one).

#include <string>

namespace SlotRateText {
// "pool_type" 0 is the materials pool (pool 1), a rank r + 1 the pool r + 2.
int poolOfType(int poolType);
// "lo% - hi%", or "x%" when every group gives the same chance.
std::string rateText(int poolType, const std::string& languageText);
}  // namespace SlotRateText
