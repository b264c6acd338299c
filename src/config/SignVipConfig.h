/*
 * Combines ConfigTable with SignVipConfigItem rows and a name, and declares no queries.
 */
#pragma once
// The table "sign_vip".

#include "config/Config.h"
#include "config/items/SignVipConfigItem.h"

class SignVipConfig final : public ConfigTable<SignVipConfig, SignVipConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "sign_vip";
};
