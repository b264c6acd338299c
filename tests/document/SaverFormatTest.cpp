// What each saver writes when new and after reading a given object.

#include <gtest/gtest.h>

#include "document/AccessoryItemSaver.h"
#include "document/AchievementItemSaver.h"
#include "document/CombatItemSaver.h"
#include "document/GameSecurity.h"
#include "document/GiftpackSaver.h"
#include "document/MailItemSaver.h"
#include "document/MineItemSaver.h"
#include "document/MissionItemSaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "document/WeeklyMissionItemSaver.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

using test_support::dumpText;
using test_support::parsedSaver;

// One saver as it is when just created. The name is what createSaver is given, and the text is the
// exact output, including the saver's name around its object.
struct FreshCase {
    const char* name;
    const char* text;
};

TEST(SaverFormat, NewSaversWriteTheirDefaultsInKeyOrder) {
    // The texts are compared as strings, so the order of the keys is part of the format and not
    // only the values. Saved files carry a check over the exact characters, which is why a moved
    // key counts as a change. Some defaults are not zero: mission energy starts at 20 with 3
    // purchases, championship energy at -1, and weapon slot 0 holds weapon 11.
    const FreshCase cases[] = {
        {"accessory", R"({"accessory":{"items":{},"skins":[]}})"},
        {"account",
         R"({"account":{"anonymous_name":"player","anonymous_id":"","anonymous_icon":1,"fb_id":"","fb_name":"",)"
         R"("g_plus_id":"","g_plus_name":"","login_type":0,"s_uid":-1}})"},
        {"achievement", R"({"achievement":{"items":{}}})"},
        {"championship",
         R"({"championship":{"energy_time":0,"energy_num":-1,"energy_buy_times":0,"energy_buy_update":0,)"
         R"("stage_id":1,"cup":0,"season_id":0}})"},
        {"daily", R"({"daily":{"sign_last_time":0,"sign_day_num":1,"sign_config_id":1}})"},
        {"gameevent", R"({"gameevent":{"w_mission_items":{},"w_mission_time":0,"w_mission_INDEX":0,"lt_login":0,)"
                      R"("lt_purchase":0,"lt_slot":0}})"},
        {"mail", R"({"mail":{"items":{},"gen_seq_id":0}})"},
        {"material", R"({"material":{"items":{},"coin_use":0,"coin_get":0,"crystal_use":0,"crystal_get":0}})"},
        {"mine", R"({"mine":{"items":{},"viewed":false,"total_worker":0}})"},
        {"mission_stage",
         R"({"mission_stage":{"difficult_stage":{"0":1,"1":1,"2":1},"difficult_exp":{"0":0,"1":0,"2":0},)"
         R"("difficult_viewed":{"0":true},"stage_clear_times":0,"energy_count":20,"energy_time_local":0,)"
         R"("energy_buy_times":3,"energy_buy_update_local":0,"mission_items":{},"gen_seq_id":0,)"
         R"("combat_items":{},"combat_time":0,"combat_viewed":false,"rank_season_id":-1}})"},
        {"player", R"({"player":{"vip_exp":0,"vip_lv":0,"honor_exp":0,"honor_lv":1,"sound":true,"music":true,)"
                   R"("auto_atk":false,"enable_auto_atk":false,"rate_time":0,"rated":false,"gift_max_star":0}})"},
        {"shop", R"({"shop":{"purchase_times":{},"giftpack":{},"giftpack_local":{},"exchange_items":{},)"
                 R"("monthcard_days":0,"monthcard_claim_time":0,"forevercard":false,"forevercard_claim_time":0}})"},
        {"skill", R"({"skill":{"items":{}}})"},
        {"thirdparty", R"({"thirdparty":{"ad_video_update":0,"ad_video_times":0}})"},
        {"tutorial", R"({"tutorial":{"items":{},"headicon":{}}})"},
        {"weapon", R"({"weapon":{"items":{},"equipped":{"0":11,"1":0,"2":0,"3":0}}})"},
    };
    for (const FreshCase& c : cases) {
        // The savers are made by name, the way a document has to find them for the members of its
        // data object.
        std::unique_ptr<BaseSaver> saver = SaverManager::createSaver(c.name);
        // ASSERT and not EXPECT, because the next lines go through the pointer.
        ASSERT_NE(saver, nullptr) << c.name;
        // The name a saver reports has to be the one it was created under, since it is also its
        // key in the text.
        EXPECT_EQ(saver->getName(), c.name);
        EXPECT_EQ(dumpText(*saver), c.text) << c.name;
    }
    // Names are matched exactly: "player" exists, but "Player" and the empty name give null. A
    // member with an unknown name thus has no saver to go to.
    EXPECT_EQ(SaverManager::createSaver("Player"), nullptr);
    EXPECT_EQ(SaverManager::createSaver(""), nullptr);
}

TEST(SaverFormat, NewItemsWriteTheirDefaultsUnderTheirId) {
    // The key has to be set before the table, because the items are built and dumped while the
    // table is initialised. With a nonzero key, a default that was stored without the mask, or
    // written without removing it, would show up as a wrong number.
    G_XorKey = 123456789;
    // Some ids are derived from the item's number. A weapon multiplies by 100, so 12 gives 1200;
    // 21474836 gives 2147483600, which still fits an int, while 21474837 would give 2147483700 and
    // gets -1 instead. A skill multiplies by 10, so 21 gives 210, and -214748365 falls below the
    // lowest int and also gets -1. Accessories and mine items use the number as it is, and
    // achievements and missions start with id 0.
    const std::pair<std::string, std::string> cases[] = {
        {dumpText(WeaponItemSaver(12)),
         R"({"12":{"level":0,"star":0,"skin":0,"id":1200,"evo_lv":0,"accessory_equipped":{"0":0,"1":0,"2":0,"3":0}}})"},
        {dumpText(WeaponItemSaver(21474836)), R"({"21474836":{"level":0,"star":0,"skin":0,"id":2147483600,"evo_lv":0,)"
                                              R"("accessory_equipped":{"0":0,"1":0,"2":0,"3":0}}})"},
        {dumpText(WeaponItemSaver(21474837)), R"({"21474837":{"level":0,"star":0,"skin":0,"id":-1,"evo_lv":0,)"
                                              R"("accessory_equipped":{"0":0,"1":0,"2":0,"3":0}}})"},
        {dumpText(SkillItemSaver(21)), R"({"21":{"level":1,"star":0,"id":210}})"},
        {dumpText(SkillItemSaver(-214748365)), R"({"-214748365":{"level":1,"star":0,"id":-1}})"},
        {dumpText(AccessoryItemSaver(2005)),
         R"({"2005":{"level":0,"id":2005,"weapon_Id":0,"weapon_index":-1,"star":0}})"},
        {dumpText(MineItemSaver(4)),
         R"({"4":{"level":0,"id":4,"claimed":false,"speeduped":0,"start_time":0,"total_time":0,"worker_num":0}})"},
        {dumpText(GiftpackSaver(7)), R"({"7":{"local_time":0,"num":0,"buy_times":0,"view":false,"config_id":0}})"},
        {dumpText(AchievementItemSaver(3)), R"({"3":{"level":0,"id":0,"exp":0,"claimed":false}})"},
        {dumpText(MissionItemSaver(-2)), R"({"-2":{"id":0,"expire_local":0,"cube":-1,"ad_video":false}})"},
        {dumpText(CombatItemSaver(2)), R"({"2":{"stage":1,"score":0,"num":-1,"buy_times":0}})"},
        {dumpText(WeeklyMissionItemSaver(5)),
         R"({"5":{"exp":0,"claimed":{"0":false,"1":false,"2":false,"3":false,"4":false,"5":false,"6":false}}})"},
        {dumpText(MailItemSaver(0)),
         R"({"0":{"type":0,"param":0,"claimed":false,"viewed":false,"time":0,"items":{}}})"},
    };
    // Both sides are finished strings by now, so the key no longer plays a part in the comparison.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The key is shared by the whole process, and this test has no fixture to put it back. A
    // failed EXPECT does not leave the function, so this line is still reached.
    G_XorKey = 0;
}

// One stored object and what the saver writes after reading it into a new saver. The input is the
// inner object, without the saver's name, while the expected text has the name around it.
struct ParseCase {
    // Printed on failure, since several cases share one saver name.
    const char* what;
    const char* name;
    const char* input;
    const char* expected;
};

TEST(SaverFormat, ParsingAppliesDefaultsAndRangesAsStored) {
    // Values are brought into range when read. Numbers beyond an int stop at its limits:
    // 4294967297 becomes 2147483647, where cutting it to 32 bits would give 1. Undated month cards
    // stop at 1000, and mission energy below zero becomes 0. Item names are converted to numbers,
    // but the contents are then looked up under the plain number, so "03" creates item 3 with
    // defaults and its level 5 is not found. Defaults for missing members can differ from those of
    // a new item: a parsed weapon without an id has -1, a new weapon 12 has 1200.
    const ParseCase cases[] = {
        {"material ids in numeric order, text count converted", "material",
         R"({"items":{"2005":-2,"100":7,"9":1,"101":"12"},"coin_get":500})",
         R"({"material":{"items":{"9":1,"100":7,"101":12,"2005":-2},"coin_use":0,"coin_get":500,)"
         R"("crystal_use":0,"crystal_get":0}})"},
        {"coins and counts past the int range saturate, never wrap", "material",
         R"({"items":{"101":9223372036854775808,"100":1e308,"2005":-1e308},"coin_get":4294967297})",
         R"({"material":{"items":{"100":2147483647,"101":2147483647,"2005":-2147483648},"coin_use":0,)"
         R"("coin_get":2147483647,"crystal_use":0,"crystal_get":0}})"},
        {"energy and purchase counts below their ranges", "mission_stage",
         R"({"energy_count":-2000000000,"energy_buy_times":-5})",
         R"({"mission_stage":{"difficult_stage":{"0":1,"1":1,"2":1},"difficult_exp":{"0":0,"1":0,"2":0},)"
         R"("difficult_viewed":{"0":true},"stage_clear_times":0,"energy_count":0,"energy_time_local":0,)"
         R"("energy_buy_times":0,"energy_buy_update_local":0,"mission_items":{},"gen_seq_id":0,)"
         R"("combat_items":{},"combat_time":0,"combat_viewed":false,"rank_season_id":-1}})"},
        {"championship energy below never credited", "championship",
         R"({"energy_num":-2000000000,"energy_buy_times":-2147483648})",
         R"({"championship":{"energy_time":0,"energy_num":-1,"energy_buy_times":0,"energy_buy_update":0,)"
         R"("stage_id":1,"cup":0,"season_id":0}})"},
        {"undated month cards within their range", "shop", R"({"monthcard_undated":2147483647})",
         R"({"shop":{"purchase_times":{},"giftpack":{},"giftpack_local":{},"exchange_items":{},)"
         R"("monthcard_days":0,"monthcard_claim_time":0,"monthcard_undated":1000,"forevercard":false,)"
         R"("forevercard_claim_time":0}})"},
        {"mine flag normalised, 64-bit time kept", "mine",
         R"({"items":{"3":{"speeduped":2,"start_time":4102444800123,"worker_num":5}},"total_worker":400})",
         R"({"mine":{"items":{"3":{"level":0,"id":3,"claimed":false,"speeduped":1,"start_time":4102444800123,)"
         R"("total_time":0,"worker_num":5}},"viewed":false,"total_worker":400}})"},
        {"mine item named with a leading zero finds no member", "mine", R"({"items":{"03":{"level":5}}})",
         R"({"mine":{"items":{"3":{"level":0,"id":3,"claimed":false,"speeduped":0,"start_time":0,)"
         R"("total_time":0,"worker_num":0}},"viewed":false,"total_worker":0}})"},
        {"player values and bool from number", "player", R"({"honor_lv":7,"vip_lv":3,"sound":0,"rate_time":-5})",
         R"({"player":{"vip_exp":0,"vip_lv":3,"honor_exp":0,"honor_lv":7,"sound":false,"music":true,)"
         R"("auto_atk":false,"enable_auto_atk":false,"rate_time":-5,"rated":false,"gift_max_star":0}})"},
        {"account parse defaults differ from new ones", "account", R"({})",
         R"({"account":{"anonymous_name":"","anonymous_id":"","anonymous_icon":1,"fb_id":"","fb_name":"",)"
         R"("g_plus_id":"","g_plus_name":"","login_type":-1,"s_uid":-1}})"},
        {"daily without last time", "daily", R"({"sign_day_num":4})",
         R"({"daily":{"sign_last_time":-1,"sign_day_num":4,"sign_config_id":1}})"},
        {"tutorial flags, false kept", "tutorial", R"({"items":{"5":false,"3":true},"headicon":{"2":1}})",
         R"({"tutorial":{"items":{"3":true,"5":false},"headicon":{"2":true}}})"},
        {"weapon items, slots and out-of-range equip slots", "weapon",
         R"({"items":{"12":{"level":3,"accessory_equipped":{"1":2005}},"011":{"level":9}},)"
         R"("equipped":{"01":12,"7":13,"-1":14,"3":22}})",
         R"({"weapon":{"items":{"11":{"level":0,"star":0,"skin":0,"id":-1,"evo_lv":0,)"
         R"("accessory_equipped":{"0":0,"1":0,"2":0,"3":0}},"12":{"level":3,"star":0,"skin":0,"id":-1,"evo_lv":0,)"
         R"("accessory_equipped":{"0":0,"1":2005,"2":0,"3":0}}},"equipped":{"0":11,"1":12,"2":0,"3":22}}})"},
        {"accessory slot names are not converted", "weapon",
         R"({"items":{"13":{"id":1300,"accessory_equipped":{"01":7}}}})",
         R"({"weapon":{"items":{"13":{"level":0,"star":0,"skin":0,"id":1300,"evo_lv":0,)"
         R"("accessory_equipped":{"0":0,"1":0,"2":0,"3":0}}},"equipped":{"0":11,"1":0,"2":0,"3":0}}})"},
        {"weapon id whose form id does not fit an int", "weapon", R"({"items":{"99999999":0}})",
         R"({"weapon":{"items":{"99999999":{"level":0,"star":0,"skin":0,"id":-1,"evo_lv":0,)"
         R"("accessory_equipped":{"0":0,"1":0,"2":0,"3":0}}},"equipped":{"0":11,"1":0,"2":0,"3":0}}})"},
        {"skill item id beyond the form range", "skill", R"({"items":{"2147483647":{"star":1}}})",
         R"({"skill":{"items":{"2147483647":{"level":0,"star":1,"id":-1}}}})"},
        {"skill without level", "skill", R"({"items":{"21":{"star":2}}})",
         R"({"skill":{"items":{"21":{"level":0,"star":2,"id":-1}}}})"},
        {"accessory keeps id and place, skins sorted and unique", "accessory",
         R"({"items":{"2005":{"level":2}},"skins":[4202,4102,4202]})",
         R"({"accessory":{"items":{"2005":{"level":2,"id":2005,"weapon_Id":0,"weapon_index":-1,"star":0}},)"
         R"("skins":[4102,4202]}})"},
        {"shop packs default to -1, later duplicate wins", "shop",
         R"({"giftpack":{"7":{"view":true}},"exchange_items":{"3":4102444800123},"purchase_times":{"3":2,"3":5}})",
         R"({"shop":{"purchase_times":{"3":5},"giftpack":{"7":{"local_time":-1,"num":-1,"buy_times":-1,)"
         R"("view":true,"config_id":0}},"giftpack_local":{},"exchange_items":{"3":4102444800123},)"
         R"("monthcard_days":0,"monthcard_claim_time":0,"forevercard":false,"forevercard_claim_time":0}})"},
        {"achievement claimed read as an integer", "achievement", R"({"items":{"3":{"claimed":1,"exp":40}}})",
         R"({"achievement":{"items":{"3":{"level":0,"id":0,"exp":40,"claimed":true}}}})"},
        {"legacy single-difficulty progress", "mission_stage", R"({"stage_id":37,"exp":12})",
         R"({"mission_stage":{"difficult_stage":{"0":37,"1":1,"2":1},"difficult_exp":{"0":12,"1":0,"2":0},)"
         R"("difficult_viewed":{"0":true},"stage_clear_times":0,"energy_count":20,"energy_time_local":0,)"
         R"("energy_buy_times":3,"energy_buy_update_local":0,"mission_items":{},"gen_seq_id":0,)"
         R"("combat_items":{},"combat_time":0,"combat_viewed":false,"rank_season_id":-1}})"},
        {"difficulty objects override the legacy seed; stale counter raised", "mission_stage",
         R"({"stage_id":4,"difficult_stage":{"1":9},"difficult_viewed":{"2":false},)"
         R"("mission_items":{"3":{"id":5},"3":{"id":6}},"gen_seq_id":1,"combat_items":{"2":{}}})",
         R"({"mission_stage":{"difficult_stage":{"0":4,"1":9,"2":1},"difficult_exp":{"0":0,"1":0,"2":0},)"
         R"("difficult_viewed":{"0":true,"2":false},"stage_clear_times":0,"energy_count":20,)"
         R"("energy_time_local":0,"energy_buy_times":3,"energy_buy_update_local":0,)"
         R"("mission_items":{"3":{"id":6,"expire_local":-1,"cube":-1,"ad_video":false}},"gen_seq_id":4,)"
         R"("combat_items":{"2":{"stage":1,"score":0,"num":-1,"buy_times":0}},"combat_time":0,)"
         R"("combat_viewed":false,"rank_season_id":-1}})"},
        {"championship from an empty object", "championship", R"({})",
         R"({"championship":{"energy_time":0,"energy_num":-1,"energy_buy_times":0,"energy_buy_update":0,)"
         R"("stage_id":1,"cup":0,"season_id":0}})"},
        {"championship pending cup change written last", "championship",
         R"({"pending_cup_change":-7,"cup":12,"season_id":4})",
         R"({"championship":{"energy_time":0,"energy_num":-1,"energy_buy_times":0,"energy_buy_update":0,)"
         R"("stage_id":1,"cup":12,"season_id":4,"pending_cup_change":-7}})"},
        {"championship without a pending cup change writes no key for it", "championship",
         R"({"cup":12,"season_id":4,"pending_cup_change":0})",
         R"({"championship":{"energy_time":0,"energy_num":-1,"energy_buy_times":0,"energy_buy_update":0,)"
         R"("stage_id":1,"cup":12,"season_id":4}})"},
        {"weekly tiers by name, others ignored", "gameevent",
         R"({"w_mission_items":{"2":{"exp":5,"claimed":{"3":true,"9":true,"03":true}}},"lt_slot":4102444800123})",
         R"({"gameevent":{"w_mission_items":{"2":{"exp":5,"claimed":{"0":false,"1":false,"2":false,"3":true,)"
         R"("4":false,"5":false,"6":false}}},"w_mission_time":0,"w_mission_INDEX":0,"lt_login":0,"lt_purchase":0,)"
         R"("lt_slot":4102444800123}})"},
        {"mails sorted, one per id, counter above every stored id", "mail",
         R"({"items":{"12":{"type":11001,"param":7,"items":{"101":5,"100":2}},"3":{"claimed":true},"03":{}},)"
         R"("gen_seq_id":5})",
         R"({"mail":{"items":{"3":{"type":0,"param":0,"claimed":true,"viewed":false,"time":0,"items":{}},)"
         R"("12":{"type":11001,"param":7,"claimed":false,"viewed":false,"time":0,"items":{"101":5,"100":2}}},)"
         R"("gen_seq_id":13}})"},
        {"mail counter defaults to -1", "mail", R"({"items":{}})", R"({"mail":{"items":{},"gen_seq_id":-1}})"},
    };
    // The whole table runs under a nonzero key first. Every number goes in through parsing and
    // comes out through dumping, so the expected texts hold only if the mask is applied and
    // removed evenly, also for values at the int limits and for -1.
    G_XorKey = 918273645;
    // parsedSaver is called anew for each case, so no case sees values that an earlier one left
    // behind, and a failure names its case without stopping the rest.
    for (const ParseCase& c : cases) EXPECT_EQ(dumpText(*parsedSaver(c.name, c.input)), c.expected) << c.what;
    // Back to zero for the second run, which also leaves the shared key as other tests expect it.
    G_XorKey = 0;
    // The same inputs are parsed again rather than the earlier savers dumped again, since values
    // stored under the first key are meant to be read under that key. The same expected texts must
    // hold: the written form may not depend on the key.
    for (const ParseCase& c : cases) EXPECT_EQ(dumpText(*parsedSaver(c.name, c.input)), c.expected) << c.what;
}

}  // namespace
