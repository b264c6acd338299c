"""Key order and type of every configuration table.

Each table maps to a list of (key, type) pairs in key order; the type is
"i" (32-bit integer), "f" (single-precision float) or "s" (text).  The id
key of each table is named in ID_KEYS.  Rows are written with exactly these
keys, in this order.
"""


def _keys(layout):
    """'a:i b:s c:f' -> [('a', 'i'), ('b', 's'), ('c', 'f')]."""
    out = []
    for part in layout.split():
        key, kind = part.split(":")
        out.append((key, kind))
    return out


DATA_TABLES = {
    "accessory": _keys("accessory_id:i anti_boss:s type:i cri_dmg:s factory:i rank:i atk:s reload:s "
                       "anti_speed:s critical:s anti_normal:s spd:s anti_strong:s ammo:s"),
    "accessory_param": _keys("rank:i max_star:i unlock_fragment:i upg_coin_rate:i upg_item_rate:i max_lv:i"),
    "accessory_reset": _keys("crystal:i rank:i"),
    "accessory_starup": _keys("fragment:i coin:i star:i"),
    "accessory_upgrade": _keys("start_lv:i coin:i coin_growth:i item_cost:i end_lv:i"),
    "achievement": _keys("reward1:i reward2:i reward3:i exp3:s exp2:s exp1:s id:i"),
    "battery_price": _keys("price:i num:i"),
    "battle_info": _keys("hp_growth_final:i attack_rate:f lv_up_time:i fix_param:i min_cup:i max_cup:i "
                         "hp_growth_sec:f mission:i zombie_sec:i battle_lv:i start_cup:i base_time:i "
                         "hp_rate:i formation_amount:i"),
    "battle_season_reward": _keys("num4:i num1:i num2:i num3:i item2:i item3:i item1:i rank:i season_id:i item4:i"),
    "combat_bossrush": _keys("custom_id:i wave:i item_num:i item_id:i hp_rate:i atk_rate:i"),
    "combat_info": _keys("unlock_zone:i id:i number:i"),
    "combat_survive": _keys("attack_rate:i coin_rate:f time_rate:f mission:i zombie_sec:i score_base:i "
                            "hp_growth_sec:f time_sec:i hp_rate:i formation_amount:i battle_id:i"),
    "cube": _keys("skill_num:s cube:i anti_boss:s cri_dmg:s atk:s reload:s anti_speed:s critical:s "
                  "anti_normal:s atk_extra:s spd:s anti_strong:s ammo:s"),
    "cube_upgrade": _keys("fragment:i coin:i level:i"),
    "event_weekly_mission": _keys("week:i num:s mission_type:i reward:s"),
    "gift_accessory": _keys("num4:i num1:i num2:i num3:i item2:i item3:i price:f item1:i item4:i id:i"),
    "gift_accessory_v2": _keys("num4:i num1:i num2:i num3:i item2:i item3:i price:i item1:i item4:i "
                               "priority:i id:i base_price:i"),
    "gift_research": _keys("num4:i star:i num1:i num2:i num3:i item2:i item3:i price:i item1:i item4:i "
                           "id:i base_price:i"),
    "item": _keys("item_id:i sell_price:i compose_item:i compose_cost:i"),
    "item_auto_supply": _keys("item_id:i crystal:i num:i dollar:i"),
    "item_custom": _keys("custom_id:i item_4:i item_2:i item_3:i item_1:i num_1:i num_2:i num_3:i num_4:i"),
    "mine_info": _keys("open_stage:i rate_1worker_30min:i mine_id:i cost_1worker_30min:i coin_base:i "
                       "item:i cost_item:i"),
    "mine_level": _keys("efficiency:i time:i worker:i coin_rate:i level:i"),
    "mission_cube_set": _keys("map_cube_id:i mission_type:i"),
    "mission_custom": _keys("custom_id:i boss_param:i start_time:i boss_flag:i mosterid:i quantity:i"),
    "mission_info": _keys("normal_monster:s custom_id:i mission_type:i mission_id:i player_exp:i "
                          "scene_id:i reward_id:i"),
    "player_rank": _keys("star:i honor_rank:i level:i exp:i reward:i wall_hp:i max_star:i"),
    "pool_base": _keys("item:i num:i pool_id:i"),
    "pool_info": _keys("weight:i id:i pool:i"),
    "reward_cup": _keys("num4:i num1:i num2:i num3:i item2:i item3:i item1:i rank:i item4:i type:i"),
    "reward_custom": _keys("num4:i num1:i num2:i num3:i item2:i item3:i item1:i item4:i reward_id:i"),
    "reward_spin": _keys("item:i num:i id:i weight:i"),
    "season_cup_info": _keys("image:i cup_type:i reward:i"),
    "season_info": _keys("season_id:i rank_type:i cup_type:i"),
    "shop_exchange": _keys("accessory_id:i fragment_num:i num2:i num3:i item2:i item3:i weapon:i item1:i "
                           "rank:i position:i num1:i"),
    "shop_giftpack": _keys("num4:i num5:i num6:i num1:i num2:i num3:i start_lv:i id:i recover_hour:i "
                           "end_lv:i item2:i item3:i item1:i item6:i item4:i item5:i type:i vip_lv:i "
                           "price:i off_rate:i icon:i max_num:i"),
    "shop_item": _keys("item_type:i price:i id:i"),
    "shop_purchase": _keys("vip_exp:i price:f num:i first_rate:i type:i id:i"),
    "sign_reward": _keys("week:i num4:i num6:i num7:i num1:i num2:i num3:i day6:i day7:i day4:i day5:i "
                         "day2:i day3:i day1:i num5:i month:i"),
    "sign_vip": _keys("double_vip:i day:i"),
    "skill": _keys("skill_id:i dmg_growth:i evolve_target:i damage:i param:i cd:i num:i evolve_cost:i "
                   "evolve_item:i power_fix:f"),
    "skill_starup": _keys("star_num:i atk_growth_rate:f coin:i item:i"),
    "skill_upgrade": _keys("start_lv:i coin:i coin_growth:i end_lv:i item:i"),
    "skin": _keys("box_id:i anti_boss:i reload:i price:i atk:i anti_strong:i weapon_type:i anti_speed:i "
                  "critical:i anti_normal:i print:i model:i spd:i cri_dmg:i ammo:i"),
    "stage_info": _keys("search_mission:s boss_hard:i attack_growth:i energy_cost:i mission_exp:i "
                        "boss_nightmare:i zombie_sec:i hp_normal:f hp_growth:f hp_growth_normal:f "
                        "attack_rate:i hp_nightmare:f boss_sec:i hp_growth_hard:f normal_mission:i "
                        "formation_amount:i stage_id:i player_exp:i boss_mission:i map_cube_id:i "
                        "hp_hard:f hp_rate:f formation_id:i hp_growth_nightmare:f"),
    "version": _keys("change_log:s version:i data:s need_update:i"),
    "vip_rank": _keys("combat_num:i ore_rate:i level:i battery:i energy_max:i auto_atk:i exp:i"),
    "weapon": _keys("weapon_id:i anti_speed:i skin:i atk_growth:i spd:i max_star:i critical:i "
                    "anti_normal:i max_lv:i model_id:i cube:i special_1:i anti_boss:i unlock_price:i "
                    "special_2:i acc_pack_id:i accessory_4:i accessory_1:i accessory_2:i accessory_3:i "
                    "cri_dmg:i atk:i reload:i acc_rank:i anti_strong:i ammo:i"),
    "weapon_evolve": _keys("envolve_cost:i envolve_item:i weapon_id:i envolve_target:i"),
    "weapon_evolve_plus": _keys("weapon_id:i cri_dmg:i atk:i envolve_cost:i anti_speed:i critical:i "
                                "anti_normal:i anti_boss:i envolve_item:i spd:i anti_strong:i max_plus:i"),
    "weapon_starup": _keys("star_num:i atk_growth_rate:f coin_tower:i item_tower:i item_main:i coin_main:i"),
    "weapon_upgrade": _keys("coin_growth_main:i end_lv:i coin_tower:i coin_growth_tower:i start_lv:i "
                            "item_tower:i item_main:i coin_main:i"),
    "zombie": _keys("aspd:i model_id:i resist_burn:i monster_id:i move:i atk:i resist_repel:i "
                    "body_rate:f range:i resist_paralysis:i blood:i type:i resist_freeze:i"),
    "zombie_formation": _keys("formation_id:i formation_time:s"),
    "zombie_model": _keys("sound:i model_id:i name_en:s"),
}

TEXT_TABLES = {
    "t_accessory": _keys("des:s id:i name:s"),
    "t_achievement": _keys("des:s id:i name:s"),
    "t_combat": _keys("des:s id:i name:s"),
    "t_cube": _keys("cube:i des:s name:s"),
    "t_cup": _keys("cup_type:i name:s"),
    "t_event": _keys("id:i name:s"),
    "t_event_weekly_mission": _keys("mission_id:i des:s name:s"),
    "t_item": _keys("item_id:i des:s name:s"),
    "t_mail": _keys("des:s from:s id:i title:s"),
    "t_mission": _keys("type_name:s des:s type_id:i"),
    "t_npc": _keys("name:s npc:i"),
    "t_player_rank": _keys("name:s rank:i"),
    "t_pool": _keys("pool_type:i rate:s"),
    "t_shop_giftpack": _keys("id:i name:s"),
    "t_skill_active": _keys("skill_id:i des:s name:s"),
    "t_skin": _keys("print:i text:s"),
    "t_text": _keys("text:s id:i"),
    "t_tutorial": _keys("text:s id:i npc:i"),
    "t_vip": _keys("des:s id:i"),
    "t_weapon": _keys("des:s weapon_id:i name:s"),
}

ID_KEYS = {
    "accessory": "accessory_id", "accessory_param": "rank", "accessory_reset": "rank",
    "accessory_starup": "star", "accessory_upgrade": "start_lv", "achievement": "id",
    "battery_price": "num", "battle_info": "battle_lv", "battle_season_reward": "season_id",
    "combat_bossrush": "wave", "combat_info": "id", "combat_survive": "battle_id", "cube": "cube",
    "cube_upgrade": "level", "event_weekly_mission": "week", "gift_accessory": "id",
    "gift_accessory_v2": "id", "gift_research": "id", "item": "item_id", "item_auto_supply": "item_id",
    "item_custom": "custom_id", "mine_info": "mine_id", "mine_level": "level",
    "mission_cube_set": "mission_type", "mission_custom": "custom_id", "mission_info": "mission_id",
    "player_rank": "level", "pool_base": "pool_id", "pool_info": "id", "reward_cup": "type",
    "reward_custom": "reward_id", "reward_spin": "id", "season_cup_info": "cup_type",
    "season_info": "season_id", "shop_exchange": "accessory_id", "shop_giftpack": "id", "shop_item": "id",
    "shop_purchase": "id", "sign_reward": "month", "sign_vip": "day", "skill": "skill_id",
    "skill_starup": "star_num", "skill_upgrade": "start_lv", "skin": "print", "stage_info": "stage_id",
    "version": "version", "vip_rank": "level", "weapon": "weapon_id", "weapon_evolve": "weapon_id",
    "weapon_evolve_plus": "weapon_id", "weapon_starup": "star_num", "weapon_upgrade": "start_lv",
    "zombie": "monster_id", "zombie_formation": "formation_id", "zombie_model": "model_id",
    "t_accessory": "id", "t_achievement": "id", "t_combat": "id", "t_cube": "cube", "t_cup": "cup_type",
    "t_event": "id", "t_event_weekly_mission": "mission_id", "t_item": "item_id", "t_mail": "id",
    "t_mission": "type_id", "t_npc": "npc", "t_player_rank": "rank", "t_pool": "pool_type",
    "t_shop_giftpack": "id", "t_skill_active": "skill_id", "t_skin": "print", "t_text": "id",
    "t_tutorial": "id", "t_vip": "id", "t_weapon": "weapon_id",
}
