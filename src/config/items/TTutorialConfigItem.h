#pragma once
// Row of the table "t_tutorial".

#include "config/items/ConfigItem.h"

#define TTUTORIAL_CONFIG_ITEM_KEYS(KEY) \
    KEY(TEXT, "text", Text, Text)       \
    KEY(CONFIG_ID, "id", Int, ConfigId) \
    KEY(NPC, "npc", Int, Npc)

QV_CONFIG_ITEM(TTutorialConfigItem, TTUTORIAL_CONFIG_ITEM_KEYS);
