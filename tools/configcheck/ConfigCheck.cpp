/*
 * Checks the game's configuration tables against each other and collects a line of text for each
 * problem found. The rule tables at the top state what must hold: references, goods, integer lists
 * and row sequences. checkConfigStore builds a Checker that walks these rules, runs the checks
 * that need code of their own, and fills the report. Nothing stops at the first problem, so one
 * pass shows them together. The checks share a cache of id sets, which assumes that the store does
 * not change during the run.
 */
#include "ConfigCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "base/util/JSONHelper.h"
#include "config/TextDefine.h"

namespace {

// Tables whose config id may repeat: their readers collect all rows of an id.
const std::set<std::string_view> kGroupedTables = {
    "battle_season_reward", "event_weekly_mission", "mission_cube_set", "mission_custom", "pool_base", "pool_info",
    "reward_cup",           "season_info",          "sign_reward"};

// A key naming a row of another table; "material" and "weapon kind" are id sets of their own.
struct Reference {
    // The table whose rows are checked, and below it the integer column that holds the id.
    const char* table;
    const char* key;
    // A table name, or one of the two special names that targetIds resolves itself.
    const char* target;
    // When true, 0 means that the row refers to nothing. When false, 0 is looked up like any other
    // id.
    bool zeroIsNone;
};

// One column may appear with several targets, and then its value must exist in each: an
// accessory's rank needs a row in both accessory_param and accessory_reset. A table missing from
// the store has no rows to check, but as a target it makes each value looked up in it fail.
const Reference kReferences[] = {
    {"accessory", "rank", "accessory_param", false},
    {"accessory", "rank", "accessory_reset", false},
    {"achievement", "reward1", "reward_custom", true},
    {"achievement", "reward2", "reward_custom", true},
    {"achievement", "reward3", "reward_custom", true},
    {"battle_info", "mission", "mission_info", false},
    {"combat_bossrush", "custom_id", "mission_custom", false},
    {"combat_bossrush", "item_id", "material", false},
    {"combat_survive", "mission", "mission_info", false},
    {"item_auto_supply", "item_id", "material", false},
    {"mine_info", "item", "material", false},
    {"mine_info", "cost_item", "material", false},
    {"mission_custom", "mosterid", "zombie", false},
    {"mission_info", "custom_id", "mission_custom", true},
    {"mission_info", "reward_id", "reward_custom", true},
    {"player_rank", "reward", "reward_custom", true},
    {"pool_base", "item", "material", false},
    {"pool_info", "pool", "pool_base", false},
    {"reward_spin", "item", "material", false},
    {"season_info", "cup_type", "season_cup_info", false},
    {"shop_exchange", "accessory_id", "accessory", false},
    {"shop_item", "item_type", "material", false},
    {"skill", "evolve_target", "skill", true},
    {"skill", "evolve_item", "item_custom", true},
    {"skill_starup", "item", "item_custom", true},
    {"skill_upgrade", "item", "item_custom", true},
    {"skin", "weapon_type", "weapon kind", false},
    {"stage_info", "normal_mission", "mission_info", false},
    {"stage_info", "boss_mission", "mission_info", false},
    {"stage_info", "boss_hard", "mission_info", false},
    {"stage_info", "boss_nightmare", "mission_info", false},
    {"stage_info", "formation_id", "zombie_formation", false},
    {"weapon", "cube", "cube", true},
    {"weapon", "acc_pack_id", "gift_accessory_v2", true},
    {"weapon", "skin", "skin", true},
    {"weapon_evolve", "weapon_id", "weapon", false},
    {"weapon_evolve", "envolve_target", "weapon", true},
    {"weapon_evolve", "envolve_item", "item_custom", true},
    {"weapon_evolve_plus", "weapon_id", "weapon", false},
    {"weapon_evolve_plus", "envolve_item", "item_custom", true},
    {"weapon_starup", "item_main", "item_custom", true},
    {"weapon_starup", "item_tower", "item_custom", true},
    {"weapon_upgrade", "item_main", "item_custom", true},
    {"weapon_upgrade", "item_tower", "item_custom", true},
    {"zombie", "model_id", "zombie_model", false},
};

// Goods given as numbered pairs: the material key must name a material whenever the count is not 0.
struct Goods {
    const char* table;
    // The pair number is appended to both prefixes: "item_" and "num_" give the columns item_1 and
    // num_1, then item_2 and num_2.
    const char* itemPrefix;
    const char* countPrefix;
    // Pairs are numbered from 1 up to and including this.
    int pairs;
};

const Goods kGoods[] = {
    {"battle_season_reward", "item", "num", 4}, {"gift_accessory", "item", "num", 4},
    {"gift_accessory_v2", "item", "num", 4},    {"gift_research", "item", "num", 4},
    {"item_custom", "item_", "num_", 4},        {"reward_cup", "item", "num", 4},
    {"reward_custom", "item", "num", 4},        {"shop_exchange", "item", "num", 3},
    {"shop_giftpack", "item", "num", 6},        {"sign_reward", "day", "num", 7},
};

// Text columns holding "|"-separated integers; maxCount 0 means no upper bound.
struct ListColumn {
    const char* table;
    const char* key;
    // The bounds count the integers in the list, not their size. With 2 and 3, "10|20" passes
    // while "10" and "1|2|3|4" fail.
    int minCount;
    int maxCount;
    // Lets an empty text pass as no list at all. When false, an empty text is reported, because
    // parseIntList refuses it.
    bool emptyAllowed;
    const char* target;  // table whose ids the elements name, or null
};

const ListColumn kLists[] = {
    {"accessory", "anti_boss", 2, 3, true, nullptr},
    {"accessory", "cri_dmg", 2, 3, true, nullptr},
    {"accessory", "atk", 2, 3, true, nullptr},
    {"accessory", "reload", 2, 3, true, nullptr},
    {"accessory", "anti_speed", 2, 3, true, nullptr},
    {"accessory", "critical", 2, 3, true, nullptr},
    {"accessory", "anti_normal", 2, 3, true, nullptr},
    {"accessory", "spd", 2, 3, true, nullptr},
    {"accessory", "anti_strong", 2, 3, true, nullptr},
    {"accessory", "ammo", 2, 3, true, nullptr},
    {"cube", "skill_num", 2, 3, true, nullptr},
    {"cube", "anti_boss", 2, 3, true, nullptr},
    {"cube", "cri_dmg", 2, 3, true, nullptr},
    {"cube", "atk", 2, 3, true, nullptr},
    {"cube", "reload", 2, 3, true, nullptr},
    {"cube", "anti_speed", 2, 3, true, nullptr},
    {"cube", "critical", 2, 3, true, nullptr},
    {"cube", "anti_normal", 2, 3, true, nullptr},
    {"cube", "atk_extra", 2, 3, true, nullptr},
    {"cube", "spd", 2, 3, true, nullptr},
    {"cube", "anti_strong", 2, 3, true, nullptr},
    {"cube", "ammo", 2, 3, true, nullptr},
    {"achievement", "exp1", 5, 5, false, nullptr},
    {"achievement", "exp2", 5, 5, false, nullptr},
    {"achievement", "exp3", 5, 5, false, nullptr},
    {"event_weekly_mission", "num", 1, 0, false, nullptr},
    {"event_weekly_mission", "reward", 1, 0, false, "reward_custom"},
    {"mission_info", "normal_monster", 1, 0, false, "zombie"},
    {"stage_info", "search_mission", 1, 0, false, "mission_info"},
    {"zombie_formation", "formation_time", 1, 0, false, nullptr},
};

// Tables whose readers count or index their rows: row i must carry the id first + i.
struct Sequence {
    const char* table;
    // The id of the first row, 0 or 1 in the rules below.
    int first;
};

// checkWeapons relies on the weapon_starup entry: only when its rows run from 0 does the row count
// tell the highest star.
const Sequence kSequences[] = {
    {"battery_price", 1}, {"combat_bossrush", 1}, {"cube_upgrade", 0}, {"mine_level", 1},
    {"skill_starup", 0},  {"stage_info", 1},      {"vip_rank", 0},     {"weapon_starup", 0},
};

// Text ids that the game's own code asks for, beside those that follow from the data tables.
const int kVipLines[] = {1, 2, 3, 4};
const int kNpcs[] = {1, 2};
const int kTutorialTexts[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 20, 21, 22, 23, 24, 30, 31, 32,
                              33, 34, 35, 36, 37, 40, 41, 42, 43, 50, 51, 60, 61, 70, 71, 80, 81, 82};
const int kEvents[] = {101, 102, 103, 201, 202, 203, 204, 205, 301};
const int kChampionshipMail = 11001;
// A season's rank type is added to this to get the id of its mail text: rank type 2 needs text
// 10002.
const int kRankingMailBase = 10000;
const int kAirBombardmentSkill = 0;
// These ids count as materials without needing a row in any table.
const int kBaseMaterials[] = {100, 101, 102};

// Keeps only references to the store and the report, so both must outlive it. It is meant for a
// single run: a second one would add the same row counts and problems again.
class Checker {
public:
    Checker(const ConfigStoreView& store, ConfigCheckReport& report) : store_(store), report_(report) {}

    // The order of the calls is the order of the problems in the report. Some later checks lean on
    // earlier ones, staying silent about a fault that has already been listed.
    void run(bool withTexts) {
        // Counts the tables that the store holds; a table named by a rule but absent from the
        // store gets no entry.
        for (const auto& [name, view] : store_) report_.rowCounts.emplace_back(name, view.rows.size());
        checkDuplicateIds();
        checkLists();
        checkReferences();
        checkGoods();
        checkWeeklySteps();
        checkBranchMissionCubes();
        checkSequences();
        checkWeapons();
        if (withTexts) checkTexts();
    }

private:
    // A table that the store does not know reads as empty.
    const ConfigTableView* table(std::string_view name) const {
        // Static, so the returned pointer stays valid and is never null. Callers can loop over the
        // rows without testing for a missing table.
        static const ConfigTableView kEmpty;
        auto it = store_.find(name);
        return it == store_.end() ? &kEmpty : &it->second;
    }

    static int intOf(const engine::JsonNode& row, std::string_view key) { return JSONHelper::optInt(row, key); }

    // Names a row for a message, counting from 1: index 2 of "zombie", with the id column "id" and
    // the id 305, gives "zombie row 3 (id 305)". The index must be that of an existing row.
    std::string where(std::string_view name, std::size_t index) const {
        const ConfigTableView* view = table(name);
        char text[160];
        // A string_view need not end in a zero, so its length is passed along. An overlong text is
        // cut to fit the buffer.
        std::snprintf(text, sizeof text, "%.*s row %zu (%s %d)", static_cast<int>(name.size()), name.data(), index + 1,
                      view->idKey.c_str(), intOf(view->rows.at(index), view->idKey));
        return text;
    }

    // Only records the problem; the caller decides whether to go on with the row.
    void fail(std::string line) { report_.problems.push_back(std::move(line)); }

    // The id set a reference names: a table's config ids, every material id, or every weapon id.
    const std::set<int>& targetIds(const std::string& target) {
        // Each set is built on first use and kept under the target's name, since many rules ask
        // for the same one.
        auto found = targets_.find(target);
        if (found != targets_.end()) return found->second;
        std::set<int> ids;
        if (target == "material") {
            ids.insert(std::begin(kBaseMaterials), std::end(kBaseMaterials));
            // Accessories, cubes and skins can be given as goods just like items, so their ids
            // belong to the same set.
            for (const char* source : {"item", "accessory", "cube", "skin"}) {
                const std::set<int> more = table(source)->ids();
                ids.insert(more.begin(), more.end());
            }
        } else if (target == "weapon kind") {
            // The last two digits of a form are dropped: forms 1200 and 1203 both give weapon 12,
            // which the set holds once.
            for (int form : table("weapon")->ids()) ids.insert(form / 100);
        } else {
            // An unknown table gives an empty set, so no value is found in it.
            ids = table(target)->ids();
        }
        // Adding to a std::map leaves references to its other entries valid, so a caller may keep
        // one set while asking for another.
        return targets_.emplace(target, std::move(ids)).first->second;
    }

    // The end of the message for a value that the target does not know.
    static std::string unknownIn(const std::string& target) {
        if (target == "material") return "which is no material";
        if (target == "weapon kind") return "which is no weapon";
        return "but no \"" + target + "\" row has that id";
    }

    void checkDuplicateIds() {
        for (const auto& [name, view] : store_) {
            if (kGroupedTables.count(name)) continue;
            // Maps each id to the row that used it first, and starts afresh for each table, as ids
            // need to be unique only within one.
            std::map<int, std::size_t> first;
            for (std::size_t i = 0; i < view.rows.size(); ++i) {
                const int id = intOf(view.rows.at(i), view.idKey);
                // emplace keeps an existing entry. If rows 2, 5 and 9 share an id, rows 5 and 9
                // are each reported and both point to row 2.
                auto [it, fresh] = first.emplace(id, i);
                if (!fresh)
                    fail(where(name, i) + ": id " + std::to_string(id) + " is used twice (first in row " +
                         std::to_string(it->second + 1) + ")");
            }
        }
    }

    void checkLists() {
        for (const ListColumn& rule : kLists) {
            const ConfigTableView* view = table(rule.table);
            for (std::size_t i = 0; i < view->rows.size(); ++i) {
                const std::string text = JSONHelper::optString(view->rows.at(i), rule.key);
                // An empty text that is not allowed goes on to parseIntList, which refuses it and
                // so produces the message.
                if (text.empty() && rule.emptyAllowed) continue;
                std::vector<int> values;
                const std::string column = std::string("\"") + rule.key + "\" \"" + text + "\"";
                if (!parseIntList(text, values)) {
                    fail(where(rule.table, i) + ": " + column + " is no list of integers separated by \"|\"");
                    // A list that cannot be read has no reliable count or elements, so the
                    // remaining tests are skipped.
                    continue;
                }
                const int n = static_cast<int>(values.size());
                // The upper bound is tested only when it is above 0; with 1 and 0, any list of at
                // least one integer passes.
                if (n < rule.minCount || (rule.maxCount > 0 && n > rule.maxCount)) {
                    fail(where(rule.table, i) + ": " + column + " holds " + std::to_string(n) + " integers, " +
                         (rule.minCount == rule.maxCount ? "expected " + std::to_string(rule.minCount)
                          : rule.maxCount > 0
                              ? "expected " + std::to_string(rule.minCount) + " to " + std::to_string(rule.maxCount)
                              : "expected at least " + std::to_string(rule.minCount)));
                    // A list of the wrong length gets this one message, and its elements are not
                    // looked up.
                    continue;
                }
                if (!rule.target) continue;
                const std::set<int>& ids = targetIds(rule.target);
                // Each unknown element gives a problem of its own, so a list with two wrong ids is
                // reported twice.
                for (int value : values)
                    if (!ids.count(value))
                        fail(where(rule.table, i) + ": \"" + rule.key + "\" names " + std::to_string(value) + ", " +
                             unknownIn(rule.target));
            }
        }
    }

    void checkReference(std::string_view name, std::size_t index, const std::string& key, int value,
                        const std::string& target) {
        // The value is looked up as it is. Callers must first drop a 0, or an unused pair, that
        // means no reference.
        if (!targetIds(target).count(value))
            fail(where(name, index) + ": \"" + key + "\" names " + std::to_string(value) + ", " + unknownIn(target));
    }

    void checkReferences() {
        for (const Reference& rule : kReferences) {
            const ConfigTableView* view = table(rule.table);
            for (std::size_t i = 0; i < view->rows.size(); ++i) {
                const int value = intOf(view->rows.at(i), rule.key);
                if (value == 0 && rule.zeroIsNone) continue;
                checkReference(rule.table, i, rule.key, value, rule.target);
            }
        }
        // A material is composed into or decomposed from another one only when its count is not 0.
        const ConfigTableView* items = table("item");
        for (std::size_t i = 0; i < items->rows.size(); ++i)
            if (intOf(items->rows.at(i), "compose_cost") != 0)
                checkReference("item", i, "compose_item", intOf(items->rows.at(i), "compose_item"), "material");
    }

    void checkGoods() {
        for (const Goods& rule : kGoods) {
            const ConfigTableView* view = table(rule.table);
            for (std::size_t i = 0; i < view->rows.size(); ++i) {
                for (int k = 1; k <= rule.pairs; ++k) {
                    const std::string item = rule.itemPrefix + std::to_string(k);
                    const std::string count = rule.countPrefix + std::to_string(k);
                    // The count decides whether the pair is in use. With num2 at 0 whatever item2
                    // holds is ignored; with num2 at 5, item2 must name a material, even if it is
                    // 0.
                    if (intOf(view->rows.at(i), count) == 0) continue;
                    checkReference(rule.table, i, item, intOf(view->rows.at(i), item), "material");
                }
            }
        }
    }

    // Position i of "num" and of "reward" describe the same step, so both lists have one length.
    void checkWeeklySteps() {
        const ConfigTableView* view = table("event_weekly_mission");
        // Holds the week and mission type pairs met so far. The same type may come back in another
        // week, but not twice in one.
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < view->rows.size(); ++i) {
            const engine::JsonNode& row = view->rows.at(i);
            const std::pair<int, int> mission{intOf(row, "week"), intOf(row, "mission_type")};
            if (!seen.insert(mission).second)
                fail(where("event_weekly_mission", i) + ": week " + std::to_string(mission.first) +
                     " lists mission type " + std::to_string(mission.second) + " twice");
            std::vector<int> targets, rewards;
            // Lengths are compared only when both lists can be read, because checkLists has
            // already reported one that cannot. "10|20|30" with "1|2" fails with 3 steps against
            // 2.
            if (parseIntList(JSONHelper::optString(row, "num"), targets) &&
                parseIntList(JSONHelper::optString(row, "reward"), rewards) && targets.size() != rewards.size())
                fail(where("event_weekly_mission", i) + ": \"num\" has " + std::to_string(targets.size()) +
                     " steps but \"reward\" has " + std::to_string(rewards.size()));
        }
    }

    // A branch mission is placed on a cube of its type, so every branch type needs cubes.
    void checkBranchMissionCubes() {
        // The ids of mission_cube_set are the branch mission types; the table is grouped, so
        // several rows may share a type.
        const std::set<int>& types = targetIds("mission_cube_set");
        const ConfigTableView* view = table("mission_info");
        for (std::size_t i = 0; i < view->rows.size(); ++i) {
            const int type = intOf(view->rows.at(i), "mission_type");
            // Type 0 is no branch mission and needs no cubes.
            if (type != 0 && !types.count(type))
                fail(where("mission_info", i) + ": branch mission type " + std::to_string(type) +
                     " has no \"mission_cube_set\" rows");
        }
    }

    void checkSequences() {
        for (const Sequence& rule : kSequences) {
            const ConfigTableView* view = table(rule.table);
            for (std::size_t i = 0; i < view->rows.size(); ++i) {
                // Row i is counted from 0, so with a first id of 1 the third row must have id 3.
                const int expected = rule.first + static_cast<int>(i);
                if (intOf(view->rows.at(i), view->idKey) != expected) {
                    fail(where(rule.table, i) + ": expected id " + std::to_string(expected) +
                         " here (the rows must run " + std::to_string(rule.first) + ", " +
                         std::to_string(rule.first + 1) + ", ... without gaps)");
                    // Only the first break in a table is reported, since one missing row shifts
                    // those after it. Ids 1, 2, 4, 5 give a single problem, at the row with id 4.
                    break;
                }
            }
        }
    }

    // A new weapon starts at form weapon id x 100 with skill weapon id x 10 and its default skin;
    // its stars are priced up to the highest star of any form.
    void checkWeapons() {
        const ConfigTableView* weapons = table("weapon");
        const std::set<int> forms = weapons->ids();
        const std::set<int> skills = table("skill")->ids();
        // The weapons that own a skin with box_id 0, which is what marks a default skin.
        std::set<int> defaultSkins;
        const ConfigTableView* skins = table("skin");
        for (std::size_t i = 0; i < skins->rows.size(); ++i)
            if (intOf(skins->rows.at(i), "box_id") == 0) defaultSkins.insert(intOf(skins->rows.at(i), "weapon_type"));
        // The weapons are derived from the forms present. A lone form 1203 gives weapon 12, which
        // then needs form 1200, skill 120 and a default skin whose weapon_type is 12.
        for (int kind : targetIds("weapon kind")) {
            const std::string weapon = "weapon " + std::to_string(kind);
            if (!forms.count(kind * 100))
                fail(weapon + ": no \"weapon\" row for its first form " + std::to_string(kind * 100));
            if (!skills.count(kind * 10))
                fail(weapon + ": no \"skill\" row for its first skill " + std::to_string(kind * 10));
            if (!defaultSkins.count(kind)) fail(weapon + ": no default skin (a \"skin\" row with \"box_id\" 0)");
        }
        // The star rows run from 0, as checkSequences demands, so their number is one above the
        // highest star. With 6 rows, a max_star of 5 passes and 6 fails.
        const int stars = static_cast<int>(table("weapon_starup")->rows.size());
        for (std::size_t i = 0; i < weapons->rows.size(); ++i)
            if (intOf(weapons->rows.at(i), "max_star") >= stars)
                fail(where("weapon", i) + ": \"max_star\" " + std::to_string(intOf(weapons->rows.at(i), "max_star")) +
                     " has no \"weapon_starup\" row");
    }

    // The reason given in why ends up in brackets after the missing id, telling the reader what
    // needs the text. A text table absent from the store gives one problem for each id asked for.
    void requireText(std::string_view textTable, int id, const std::string& why) {
        if (!targetIds(std::string(textTable)).count(id))
            fail(std::string(textTable) + ": no text for id " + std::to_string(id) + " (" + why + ")");
    }

    void requireTexts(std::string_view textTable, const std::set<int>& ids, const std::string& why) {
        for (int id : ids) requireText(textTable, id, why);
    }

    // The same for the constant arrays above; N is deduced from the array, so a list can grow
    // without a count to maintain.
    template <std::size_t N>
    void requireTexts(std::string_view textTable, const int (&ids)[N], const std::string& why) {
        for (int id : ids) requireText(textTable, id, why);
    }

    void checkTexts() {
        requireTexts("t_text", TextDefine::ALL, "a text id of the game");
        // Forms and weapons share one text table: with form 1203 in the data, both text 1203 and
        // text 12 must exist.
        requireTexts("t_weapon", table("weapon")->ids(), "a weapon form");
        requireTexts("t_weapon", targetIds("weapon kind"), "a weapon");
        requireTexts("t_skill_active", table("skill")->ids(), "a skill form");
        requireText("t_skill_active", kAirBombardmentSkill, "the air bombardment");
        requireTexts("t_accessory", table("accessory")->ids(), "an accessory");
        requireTexts("t_cube", table("cube")->ids(), "a cube");
        requireTexts("t_skin", table("skin")->ids(), "a skin");
        requireTexts("t_item", targetIds("material"), "a material");
        // Here the values of a column, not the ids of the rows, select the texts. The same goes
        // for the other calls of values() below.
        requireTexts("t_player_rank", table("player_rank")->values("honor_rank"), "a medal of \"player_rank\"");
        requireTexts("t_shop_giftpack", table("shop_giftpack")->ids(), "a gift pack");
        requireTexts("t_mission", table("mission_info")->values("mission_type"), "a mission type");
        requireTexts("t_cup", table("season_info")->values("cup_type"), "a cup of \"season_info\"");
        requireTexts("t_cup", table("season_cup_info")->ids(), "a cup of \"season_cup_info\"");
        requireTexts("t_achievement", table("achievement")->ids(), "an achievement");
        requireTexts("t_event_weekly_mission", table("event_weekly_mission")->values("mission_type"),
                     "a weekly mission type");
        requireTexts("t_combat", table("combat_info")->ids(), "a combat mode");
        // A set, so a rank type used by several seasons asks for its mail text once.
        std::set<int> mails{kChampionshipMail};
        for (int rankType : table("season_info")->values("rank_type")) mails.insert(kRankingMailBase + rankType);
        requireTexts("t_mail", mails, "a season reward mail");
        requireTexts("t_vip", kVipLines, "a VIP privilege line");
        requireTexts("t_npc", kNpcs, "a tutorial speaker");
        requireTexts("t_tutorial", kTutorialTexts, "a tutorial step");
        requireTexts("t_event", kEvents, "an event tab");
        checkEmptyTexts();
    }

    // A text row whose text column is empty shows nothing.
    void checkEmptyTexts() {
        // Walks the store instead of a list of names, so a text table that no rule above asks for
        // is covered too.
        for (const auto& [name, view] : store_) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // test for the prefix "t_".
            if (name.rfind("t_", 0) != 0) continue;
            for (std::size_t i = 0; i < view.rows.size(); ++i) {
                const engine::JsonNode& row = view.rows.at(i);
                // Looks at each member of the row, so a row with several empty text columns gives
                // a problem for each. Members that are not strings, such as numeric ids, are
                // passed over.
                for (std::size_t m = 0; m < row.size(); ++m)
                    if (row.at(m).isString() && row.at(m).text().empty())
                        fail(where(name, i) + ": \"" + std::string(row.nameAt(m)) + "\" is empty");
            }
        }
    }

    const ConfigStoreView& store_;
    ConfigCheckReport& report_;
    // The cache behind targetIds, keyed by table name or by "material" and "weapon kind". It is
    // never cleared, so it holds only for the store this Checker was given.
    std::map<std::string, std::set<int>> targets_;
};

}  // namespace

// Appends to out without clearing it, and on failure out may keep the integers read before the bad
// one: "1|x" adds 1 and returns false. Spaces, a plus sign and empty elements are refused, so
// "1||2" fails.
bool parseIntList(const std::string& text, std::vector<int>& out) {
    if (text.empty()) return false;
    std::size_t start = 0;
    while (true) {
        // Without a further separator find gives npos, and min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find('|', start), text.size());
        std::size_t i = start;
        bool negative = false;
        if (i < end && text[i] == '-') {
            negative = true;
            ++i;
        }
        // No digit follows: the element is empty or a lone minus sign.
        if (i == end) return false;
        std::int64_t value = 0;
        for (; i < end; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
            // Stops long before a 64-bit overflow, however many digits follow. 2147483648 itself
            // must still pass here, because with a minus sign it is the smallest int.
            if (value > (std::int64_t{1} << 31)) return false;
        }
        if (negative) value = -value;
        // Refuses a positive 2147483648, which the test on the digits let through.
        if (value > INT32_MAX || value < INT32_MIN) return false;
        out.push_back(static_cast<int>(value));
        if (end == text.size()) return true;
        // After a trailing separator start equals the text's size, so "5|" goes round once more
        // and fails on the empty last element.
        start = end + 1;
    }
}

// The Checker lives only for this statement and writes straight into the local report. An empty
// list of problems means that each check that ran has passed; without withTexts the text tables
// are not searched for missing or empty texts.
ConfigCheckReport checkConfigStore(const ConfigStoreView& store, bool withTexts) {
    ConfigCheckReport report;
    Checker(store, report).run(withTexts);
    return report;
}
