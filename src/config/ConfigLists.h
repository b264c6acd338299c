#pragma once
// Helpers for the columns that carry several values: "|"-separated integer lists and the numbered
// (material id, count) column pairs.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A (material id, count) pair of a reward, cost or content list.
using ConfigItemPair = std::pair<int, int>;

// The integers of a "|"-separated list column; an element without a number reads 0, so the empty text
// is the one-element list [0].
std::vector<int> splitConfigList(const std::string& text);

// The pairs in the order given, leaving out the pairs whose count is 0.
std::vector<ConfigItemPair> nonZeroPairs(std::initializer_list<ConfigItemPair> pairs);

// The numbered pairs (item1, num1), (item2, num2), ... of a reward or content row (four, or six when
// the row has them), in that order, without the pairs whose count is 0.
template <class Row>
std::vector<ConfigItemPair> itemNumPairs(const Row& row) {
    std::vector<ConfigItemPair> pairs = nonZeroPairs({{row.getItem1(), row.getNum1()},
                                                      {row.getItem2(), row.getNum2()},
                                                      {row.getItem3(), row.getNum3()},
                                                      {row.getItem4(), row.getNum4()}});
    if constexpr (requires { row.getItem6(); }) {
        for (const ConfigItemPair& pair :
             nonZeroPairs({{row.getItem5(), row.getNum5()}, {row.getItem6(), row.getNum6()}}))
            pairs.push_back(pair);
    }
    return pairs;
}

// A stat list "base|level growth[|star growth]" at level L (taken as at least 1) and star S:
// base + (L - 1) x level growth + S x star growth, the star term only when the list has a third
// value. The empty text is 0. Saturates at the int range.
int evaluateStatList(const std::string& text, int level, int star);

// A level list "base|growth" at level L (taken as at least 1): base + (L - 1) x growth; a third
// value has no effect. The empty text is 0.
int evaluateLevelList(const std::string& text, int level);
