/*
 * Makes TMailConfigItem the row type of a named ConfigTable.
 */
#pragma once
// The table "t_mail".

#include "config/Config.h"
#include "config/items/TMailConfigItem.h"

class TMailConfig final : public ConfigTable<TMailConfig, TMailConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_mail";
};
