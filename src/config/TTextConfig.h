/*
 * Builds on ConfigTable with TTextConfigItem rows; TextDefine names ids for it.
 */
#pragma once
// The table "t_text".

#include "config/Config.h"
#include "config/items/TTextConfigItem.h"

class TTextConfig final : public ConfigTable<TTextConfig, TTextConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_text";
};
