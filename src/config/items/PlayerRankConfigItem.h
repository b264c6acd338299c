/*
 * Generates an all-int row class identified by level, so getConfigId returns the level;
 * honor_rank, star and max_star are plain fields outside the key comparison.
 */
#pragma once
// Row of the table "player_rank".

#include "config/items/ConfigItem.h"

#define PLAYER_RANK_CONFIG_ITEM_KEYS(KEY)         \
    KEY(STAR, "star", Int, Star)                  \
    KEY(HONOR_RANK, "honor_rank", Int, HonorRank) \
    KEY(CONFIG_ID, "level", Int, ConfigId)        \
    KEY(EXP, "exp", Int, Exp)                     \
    KEY(REWARD, "reward", Int, Reward)            \
    KEY(WALL_HP, "wall_hp", Int, WallHp)          \
    KEY(MAX_STAR, "max_star", Int, MaxStar)

QV_CONFIG_ITEM(PlayerRankConfigItem, PLAYER_RANK_CONFIG_ITEM_KEYS);
