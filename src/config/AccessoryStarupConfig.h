/*
 * The name must match the document's member name exactly, or its rows are not found.
 */
#pragma once
// The table "accessory_starup".

#include "config/Config.h"
#include "config/items/AccessoryStarupConfigItem.h"

class AccessoryStarupConfig final : public ConfigTable<AccessoryStarupConfig, AccessoryStarupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "accessory_starup";
};
