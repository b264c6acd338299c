/*
 * Scans the rows in table order, so the first match wins among duplicate stars.
 */
#include "config/GiftResearchConfig.h"

const GiftResearchConfigItem* GiftResearchConfig::getItemForStar(int star) const {
    for (const GiftResearchConfigItem* row : rows)
        if (row->getStar() == star) return row;
    return nullptr;
}
