#pragma once
// A (material id, count) pair: the element of every reward, cost and shortage list.

#include <utility>
#include <vector>

using ItemAmount = std::pair<int, int>;
using ItemAmounts = std::vector<ItemAmount>;
