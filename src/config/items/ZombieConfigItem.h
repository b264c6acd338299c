#pragma once
// Row of the table "zombie".

#include "config/items/ConfigItem.h"

#define ZOMBIE_CONFIG_ITEM_KEYS(KEY)                                \
    KEY(ASPD, "aspd", Int, Aspd)                                    \
    KEY(MODEL_ID, "model_id", Int, ModelId)                         \
    KEY(RESIST_BURN, "resist_burn", Int, ResistBurn)                \
    KEY(CONFIG_ID, "monster_id", Int, ConfigId)                     \
    KEY(MOVE, "move", Int, Move)                                    \
    KEY(ATK, "atk", Int, Atk)                                       \
    KEY(RESIST_REPEL, "resist_repel", Int, ResistRepel)             \
    KEY(BODY_RATE, "body_rate", Float, BodyRate)                    \
    KEY(RANGE, "range", Int, Range)                                 \
    KEY(RESIST_PARALYSIS, "resist_paralysis", Int, ResistParalysis) \
    KEY(BLOOD, "blood", Int, Blood)                                 \
    KEY(TYPE, "type", Int, Type)                                    \
    KEY(RESIST_FREEZE, "resist_freeze", Int, ResistFreeze)

QV_CONFIG_ITEM(ZombieConfigItem, ZOMBIE_CONFIG_ITEM_KEYS);
