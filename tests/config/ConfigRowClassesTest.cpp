// Every row class: its keys (count, types, id key), dump order, and the round trip parse -> dump -> parse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "config/ConfigTables.h"
#include "config/MineConfig.h"
#include "config/MissionTypeConfig.h"
#include "config/RewardRankConfig.h"
#include "config/SkillMineConfig.h"
#include "config/TSceneConfig.h"
#include "config/WeaponModelConfig.h"
#include "config/WeaponShowConfig.h"
#include "engine/json/JsonWriter.h"

namespace {

using engine::JsonNode;

// The three type counts add up to keys, so a column that changes its type shows up even if the
// number of columns stays the same.
struct Expected {
    const char* name;  // table name, or the row class stem for the classes no table registers
    std::size_t keys, ints, floats, texts;
    const char* idKey;
};

// The numbers are written out by hand and not derived from COLUMNS; otherwise a lost or retyped
// column would change both sides and pass. A new row class needs an entry here as well as a check
// in the test below.
const Expected kExpected[] = {
    {"accessory", 14, 4, 0, 10, "accessory_id"},
    {"accessory_param", 6, 6, 0, 0, "rank"},
    {"accessory_reset", 2, 2, 0, 0, "rank"},
    {"accessory_starup", 3, 3, 0, 0, "star"},
    {"accessory_upgrade", 5, 5, 0, 0, "start_lv"},
    {"achievement", 7, 4, 0, 3, "id"},
    {"battery_price", 2, 2, 0, 0, "num"},
    {"battle_info", 14, 12, 2, 0, "battle_lv"},
    {"battle_season_reward", 10, 10, 0, 0, "season_id"},
    {"combat_bossrush", 6, 6, 0, 0, "wave"},
    {"combat_info", 3, 3, 0, 0, "id"},
    {"combat_survive", 11, 8, 3, 0, "battle_id"},
    {"cube", 13, 1, 0, 12, "cube"},
    {"cube_upgrade", 3, 3, 0, 0, "level"},
    {"event_weekly_mission", 4, 2, 0, 2, "week"},
    {"gift_accessory", 10, 9, 1, 0, "id"},
    {"gift_accessory_v2", 12, 12, 0, 0, "id"},
    {"gift_research", 12, 12, 0, 0, "id"},
    {"item", 4, 4, 0, 0, "item_id"},
    {"item_auto_supply", 4, 4, 0, 0, "item_id"},
    {"item_custom", 9, 9, 0, 0, "custom_id"},
    {"Mine", 7, 7, 0, 0, "skill_id"},
    {"mine_info", 7, 7, 0, 0, "mine_id"},
    {"mine_level", 5, 5, 0, 0, "level"},
    {"mission_cube_set", 2, 2, 0, 0, "mission_type"},
    {"mission_custom", 6, 6, 0, 0, "custom_id"},
    {"mission_info", 7, 6, 0, 1, "mission_id"},
    {"MissionType", 2, 1, 0, 1, "type_id"},
    {"player_rank", 7, 7, 0, 0, "level"},
    {"pool_base", 3, 3, 0, 0, "pool_id"},
    {"pool_info", 3, 3, 0, 0, "id"},
    {"reward_cup", 10, 10, 0, 0, "type"},
    {"reward_custom", 9, 9, 0, 0, "reward_id"},
    {"RewardRank", 10, 10, 0, 0, "type"},
    {"reward_spin", 4, 4, 0, 0, "id"},
    {"season_cup_info", 3, 3, 0, 0, "cup_type"},
    {"season_info", 3, 3, 0, 0, "season_id"},
    {"shop_exchange", 11, 11, 0, 0, "accessory_id"},
    {"shop_giftpack", 22, 22, 0, 0, "id"},
    {"shop_item", 3, 3, 0, 0, "id"},
    {"shop_purchase", 6, 5, 1, 0, "id"},
    {"sign_reward", 16, 16, 0, 0, "month"},
    {"sign_vip", 2, 2, 0, 0, "day"},
    {"skill", 10, 9, 1, 0, "skill_id"},
    {"SkillMine", 7, 7, 0, 0, "skill_id"},
    {"skill_starup", 4, 3, 1, 0, "star_num"},
    {"skill_upgrade", 5, 5, 0, 0, "start_lv"},
    {"skin", 15, 15, 0, 0, "print"},
    {"stage_info", 24, 15, 8, 1, "stage_id"},
    {"t_accessory", 3, 1, 0, 2, "id"},
    {"t_achievement", 3, 1, 0, 2, "id"},
    {"t_combat", 3, 1, 0, 2, "id"},
    {"t_cube", 3, 1, 0, 2, "cube"},
    {"t_cup", 2, 1, 0, 1, "cup_type"},
    {"t_event", 2, 1, 0, 1, "id"},
    {"t_event_weekly_mission", 3, 1, 0, 2, "mission_id"},
    {"t_item", 3, 1, 0, 2, "item_id"},
    {"t_mail", 4, 1, 0, 3, "id"},
    {"t_mission", 3, 1, 0, 2, "type_id"},
    {"t_npc", 2, 1, 0, 1, "npc"},
    {"t_player_rank", 2, 1, 0, 1, "rank"},
    {"t_pool", 2, 1, 0, 1, "pool_type"},
    {"TScene", 3, 1, 0, 2, "model_id"},
    {"t_shop_giftpack", 2, 1, 0, 1, "id"},
    {"t_skill_active", 3, 1, 0, 2, "skill_id"},
    {"t_skin", 2, 1, 0, 1, "print"},
    {"t_text", 2, 1, 0, 1, "id"},
    {"t_tutorial", 3, 2, 0, 1, "id"},
    {"t_vip", 2, 1, 0, 1, "id"},
    {"t_weapon", 3, 1, 0, 2, "weapon_id"},
    {"version", 4, 2, 0, 2, "version"},
    {"vip_rank", 7, 7, 0, 0, "level"},
    {"weapon", 26, 26, 0, 0, "weapon_id"},
    {"weapon_evolve", 4, 4, 0, 0, "weapon_id"},
    {"weapon_evolve_plus", 12, 12, 0, 0, "weapon_id"},
    {"WeaponModel", 2, 1, 0, 1, "model_id"},
    {"WeaponShow", 3, 2, 0, 1, "weapon_id"},
    {"weapon_starup", 6, 5, 1, 0, "star_num"},
    {"weapon_upgrade", 8, 8, 0, 0, "start_lv"},
    {"zombie", 13, 12, 1, 0, "monster_id"},
    {"zombie_formation", 2, 1, 0, 1, "formation_id"},
    {"zombie_model", 3, 2, 0, 1, "model_id"},
};

// A value of the column's type that differs from the default and from every other column.
JsonNode sampleValue(ConfigFieldType type, int column) {
    switch (type) {
        case ConfigFieldType::Int:
            return JsonNode::integer(1000 + column);
        case ConfigFieldType::Float:
            // A quarter is exact in binary, so the value survives the way through a float field
            // and compares equal afterwards.
            return JsonNode::number(column + 0.25);
        case ConfigFieldType::Text:
            // The separators and trailing numbers show that text is kept whole: column 3 gives
            // "3|7|-3", which would shrink to 3 if it were read as a number.
            return JsonNode::string(std::to_string(column) + "|7|-3");
    }
    // Reached only for a value outside the three column types; the switch itself has no default.
    return JsonNode();
}

// Runs the whole set of checks for one row class. The ASSERT lines leave only this function, so a
// broken class does not keep the others from being checked.
template <class Item>
void checkRowClass(const std::string& name, int& checked) {
    SCOPED_TRACE(name);
    const auto expected =
        std::find_if(std::begin(kExpected), std::end(kExpected), [&](const Expected& e) { return name == e.name; });
    ASSERT_NE(expected, std::end(kExpected));
    // Counted only after the entry was found, so that the total at the end can be compared with
    // the size of the list.
    ++checked;

    std::size_t counts[3] = {0, 0, 0};
    JsonNode source = JsonNode::object();
    int idColumn = -1;
    int column = 0;
    for (const ConfigColumn& c : Item::COLUMNS) {
        // The column type serves as an index, which relies on Int, Float and Text having the
        // values 0, 1 and 2 that the checks below read.
        ++counts[static_cast<int>(c.type)];
        // The keys are C strings, so their text is compared and not their addresses. This has to
        // happen before the next line, which advances column.
        if (std::strcmp(c.key, Item::CONFIG_ID) == 0) idColumn = column;
        source.add(c.key, sampleValue(c.type, column++));
    }
    EXPECT_EQ(std::size(Item::COLUMNS), expected->keys);
    EXPECT_EQ(counts[0], expected->ints);
    EXPECT_EQ(counts[1], expected->floats);
    EXPECT_EQ(counts[2], expected->texts);
    EXPECT_STREQ(Item::CONFIG_ID, expected->idKey);
    // Without this stop a missing id key would index COLUMNS with -1 in the next check.
    ASSERT_GE(idColumn, 0);
    EXPECT_EQ(Item::COLUMNS[idColumn].type, ConfigFieldType::Int);

    // A default row dumps every key in key order, with its default.
    JsonNode empty = JsonNode::object();
    Item::create(JsonNode::object())->dump(empty);
    // The loop below reads COLUMNS up to the size of the dump, so the two sizes must agree first.
    ASSERT_EQ(empty.size(), std::size(Item::COLUMNS));
    for (std::size_t i = 0; i < empty.size(); ++i) {
        EXPECT_EQ(empty.nameAt(i), Item::COLUMNS[i].key);
        const ConfigFieldType type = Item::COLUMNS[i].type;
        // A float column also dumps its default as a plain 0, so both number types share one
        // expected value.
        EXPECT_EQ(empty.at(i), type == ConfigFieldType::Text ? JsonNode::string("") : JsonNode::integer(0));
    }

    // Keys given in reverse order come back in key order with their values.
    JsonNode reversed = JsonNode::object();
    // The index is unsigned, so it is tested before it is decremented: the body sees size - 1 down
    // to 0, and the loop ends without relying on a negative value.
    for (std::size_t i = source.size(); i-- > 0;) reversed.add(source.nameAt(i), source.at(i));
    const auto row = Item::create(reversed);
    // The id key need not be the first column, so the expected id comes from the position found
    // above; an id key in column 2 gives 1002.
    EXPECT_EQ(row->getConfigId(), 1000 + idColumn);
    JsonNode dumped = JsonNode::object();
    row->dump(dumped);
    EXPECT_EQ(dumped, source);

    // Every key given twice, with an unknown member between: the later values stand.
    JsonNode twice = JsonNode::object();
    // The offset of 500 makes each early value differ from its later one: column 2 holds 1502
    // first if it is an int and 1002 afterwards. A value that was not overwritten is then easy to
    // spot.
    for (std::size_t i = 0; i < source.size(); ++i)
        twice.add(source.nameAt(i), sampleValue(Item::COLUMNS[i].type, static_cast<int>(i) + 500));
    twice.add("not_a_key", JsonNode::integer(7));
    for (std::size_t i = 0; i < source.size(); ++i) twice.add(source.nameAt(i), source.at(i));
    JsonNode laterKept = JsonNode::object();
    Item::create(twice)->dump(laterKept);
    EXPECT_EQ(laterKept, source);

    // A second pass through create and dump must change nothing. Comparing the written text also
    // covers key order and the spelling of numbers.
    const auto again = Item::create(dumped);
    JsonNode redumped = JsonNode::object();
    again->dump(redumped);
    EXPECT_EQ(engine::writeJson(redumped), engine::writeJson(dumped));
    EXPECT_TRUE(again->isSameKey(row.get()));
}

}  // namespace

TEST(ConfigRowClasses, EveryRowClassHasItsKeysInKeyOrderAndRoundTrips) {
    int checked = 0;
// QV_CONFIG_TABLES applies the macro to the registered tables, so a table added there is checked
// without a change here. Its name must then be found in kExpected.
#define QV_CHECK_TABLE(Table) checkRowClass<Table::Item>(Table::TABLE_NAME, checked);
    QV_CONFIG_TABLES(QV_CHECK_TABLE)
#undef QV_CHECK_TABLE
    checkRowClass<MineConfigItem>("Mine", checked);
    // Classes outside that list have to be named by hand, with the stem used in kExpected.
    checkRowClass<MissionTypeConfigItem>("MissionType", checked);
    checkRowClass<RewardRankConfigItem>("RewardRank", checked);
    checkRowClass<SkillMineConfigItem>("SkillMine", checked);
    checkRowClass<TSceneConfigItem>("TScene", checked);
    checkRowClass<WeaponModelConfigItem>("WeaponModel", checked);
    checkRowClass<WeaponShowConfigItem>("WeaponShow", checked);
    // Catches the opposite gap: an entry in kExpected that no call has checked leaves the count
    // too low.
    EXPECT_EQ(checked, static_cast<int>(std::size(kExpected)));
}
