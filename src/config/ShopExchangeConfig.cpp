/*
 * Filters the three cost pairs of a row twice: nonZeroPairs drops zero counts, then the loop drops
 * pairs whose material id is 0.
 */
#include "config/ShopExchangeConfig.h"

std::vector<ConfigItemPair> ShopExchangeConfig::getCostItems(const ShopExchangeConfigItem& row) {
    std::vector<ConfigItemPair> cost;
    for (const ConfigItemPair& pair : nonZeroPairs(
             {{row.getItem1(), row.getNum1()}, {row.getItem2(), row.getNum2()}, {row.getItem3(), row.getNum3()}}))
        if (pair.first != 0) cost.push_back(pair);
    return cost;
}
