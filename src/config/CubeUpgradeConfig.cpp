/*
 * Answers level and unlock queries from the loaded rows; an empty table gives -1 for both.
 */
#include "config/CubeUpgradeConfig.h"

int CubeUpgradeConfig::getMaxLevel() const { return static_cast<int>(rows.size()) - 1; }

int CubeUpgradeConfig::getUnlockFragment() const {
    const CubeUpgradeConfigItem* unlock = getItemByConfigId(0);
    return unlock != nullptr ? unlock->getFragment() : -1;
}
