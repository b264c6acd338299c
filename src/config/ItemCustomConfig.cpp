/*
 * Looks up a row by id and gathers its four cost columns into pairs, leaving the zero-count filter
 * to nonZeroPairs.
 */
#include "config/ItemCustomConfig.h"

std::vector<ConfigItemPair> ItemCustomConfig::getCostItems(int customId) const {
    const ItemCustomConfigItem* row = getItemByConfigId(customId);
    if (row == nullptr) return {};
    return nonZeroPairs({{row->getItem1(), row->getNum1()},
                         {row->getItem2(), row->getNum2()},
                         {row->getItem3(), row->getNum3()},
                         {row->getItem4(), row->getNum4()}});
}
