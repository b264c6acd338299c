/*
 * Lets ConfigTable work with TEventConfigItem rows; the class adds just a name.
 */
#pragma once
// The table "t_event".

#include "config/Config.h"
#include "config/items/TEventConfigItem.h"

class TEventConfig final : public ConfigTable<TEventConfig, TEventConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_event";
};
