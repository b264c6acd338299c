// Weapon rules: lookups, costs, and the unlock, upgrade, star-up and evolution actions over their
// result codes, with the document untouched by every refused or check-only call.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/util/EventDef.h"
#include "config/ItemCustomConfig.h"
#include "config/SkinConfig.h"
#include "config/WeaponConfig.h"
#include "config/WeaponEvolveConfig.h"
#include "config/WeaponEvolvePlusConfig.h"
#include "config/WeaponStarupConfig.h"
#include "config/WeaponUpgradeConfig.h"
#include "document/AchievementItemSaver.h"
#include "document/AchievementSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/WeaponMgr.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// Drives the weapon rules in WeaponMgr against small tables and fresh player documents. The
// table-driven tests build a document per case, set level, star, form and materials, often to the
// exact cost or one short, capture the document text, call the action and compare the result code.
// A refused or check-only call must leave that text as it was; a paid one must change the weapon
// and use up materials. The order of the checks matters to callers, as it decides which code comes
// back when several reasons apply.
constexpr int COIN = 101;
// Both currencies are material ids, held and spent in the same store as the upgrade items 1201 to
// 1204.
constexpr int CRYSTAL = 100;

class WeaponMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Key 11 starts in form 1100, which may reach star 2; its evolution 1101 may reach star 3.
        // Form 2100 belongs to tower 21 and has no evolution row.
        config.load<WeaponConfig>(R"([
            {"weapon_id":1100,"max_lv":20,"max_star":2,"unlock_price":50,"model_id":110,"acc_rank":1,"acc_pack_id":7},
            {"weapon_id":1101,"max_lv":20,"max_star":3,"model_id":111},
            {"weapon_id":2100,"max_lv":20,"max_star":2,"unlock_price":30}])");
        // A window covers start_lv to end_lv, and growth counts from its start: level 19 costs
        // 1000 + 100 x 9 = 1900 coins. Cannons read the main columns, towers the tower columns.
        config.load<WeaponUpgradeConfig>(R"([
            {"start_lv":1,"end_lv":9,"coin_main":100,"coin_growth_main":10,"item_main":1,
             "coin_tower":50,"coin_growth_tower":5,"item_tower":2},
            {"start_lv":10,"end_lv":19,"coin_main":1000,"coin_growth_main":100,"item_main":1}])");
        // Rows are item bundles that the cost tables name by custom_id. Item 1203 with count 0 in
        // bundle 2 must not appear in a cost.
        config.load<ItemCustomConfig>(R"([{"custom_id":1,"item_1":1201,"num_1":2},
            {"custom_id":2,"item_1":1202,"num_1":1,"item_2":1203,"num_2":0,"item_3":1204,"num_3":3}])");
        config.load<WeaponStarupConfig>(R"([{"star_num":0,"coin_main":500,"item_main":1,"coin_tower":300},
            {"star_num":1,"coin_main":800},{"star_num":2,"coin_main":900},{"star_num":3}])");
        config.load<WeaponEvolveConfig>(R"([{"weapon_id":1100,"envolve_target":1101,"envolve_cost":2000,
            "envolve_item":1}])");
        config.load<WeaponEvolvePlusConfig>(R"([{"weapon_id":1101,"max_plus":2,"envolve_cost":100,
            "envolve_item":2}])");
        config.load<SkinConfig>(R"([{"print":4101,"weapon_type":11,"box_id":-1,"model":119},
            {"print":4102,"weapon_type":11,"box_id":0},{"print":4103,"weapon_type":11,"box_id":0},
            {"print":4104,"weapon_type":11,"box_id":2,"model":115,"price":7},{"print":4201,"weapon_type":12}])");
    }

    // One action against a fresh document: the code, and whether the document stayed as it was.
    struct Outcome {
        int code;
        bool unchanged;
    };
    // The text is captured after prepare, so only changes made by the action count. The document
    // ends with this call, so an Outcome holds just plain values.
    Outcome run(const std::function<void(test_support::DocumentFixture&)>& prepare,
                const std::function<int()>& action) {
        test_support::DocumentFixture doc;
        prepare(doc);
        const std::string before = doc.text();
        const int code = action();
        return {code, doc.text() == before};
    }

    test_support::ConfigFixture config;
    // Lives for the whole test, so the calls of several table cases add up unless a test clears
    // them.
    test_support::RecordingHooks hooks;
};

TEST_F(WeaponMgrTest, LookupsAndTheirDefaults) {
    EXPECT_EQ(WeaponMgr::getMaxLevel(1100), 20);
    // Missing rows answer -1 for the maxima but 0 for the price.
    EXPECT_EQ(WeaponMgr::getMaxLevel(9), -1);
    EXPECT_EQ(WeaponMgr::getMaxStar(1101), 3);
    EXPECT_EQ(WeaponMgr::getMaxStar(9), -1);
    EXPECT_EQ(WeaponMgr::getMaxAccessoryRank(1100), 1);
    EXPECT_EQ(WeaponMgr::getAccessoryPackId(1100), 7);
    EXPECT_EQ(WeaponMgr::getUnlockPrice(9), 0);
    EXPECT_EQ(WeaponMgr::getEvoTarget(1100), 1101);
    EXPECT_EQ(WeaponMgr::getEvoPlusMaxLevel(1101), 2);
    // A form with an evolution target can evolve whatever its evolution level; one with a plus row
    // only below max_plus, here 2; form 2100 has neither.
    EXPECT_TRUE(WeaponMgr::isEvolve(1100, 9));
    EXPECT_TRUE(WeaponMgr::isEvolve(1101, 1));
    EXPECT_FALSE(WeaponMgr::isEvolve(1101, 2));
    EXPECT_FALSE(WeaponMgr::isEvolve(2100, 0));
    // True while the star table has a row for the star, here 0 to 3. No form is passed, so a
    // form's own max_star plays no part; isUpgrade() looks at the level windows in the same way.
    EXPECT_TRUE(WeaponMgr::isUpStar(3));
    EXPECT_FALSE(WeaponMgr::isUpStar(4));
    EXPECT_FALSE(WeaponMgr::isUpStar(-1));
    EXPECT_TRUE(WeaponMgr::isUpgrade(19));
    EXPECT_FALSE(WeaponMgr::isUpgrade(20));
    EXPECT_EQ(WeaponMgr::getCannons(), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(WeaponMgr::getTowers(), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(WeaponMgr::getUnlockStageId(13), 15);
    EXPECT_EQ(WeaponMgr::getUnlockStageId(11), -1);
    EXPECT_EQ(WeaponMgr::getEquipPosStage(1), 30);
    EXPECT_EQ(WeaponMgr::getEquipPosStage(3), 20);
    EXPECT_EQ(WeaponMgr::getEquipPosStage(4), -1);
    EXPECT_EQ(WeaponMgr::getEquipPosStage(-1), -1);
}

TEST_F(WeaponMgrTest, SkinsModelsAndBarrels) {
    // The default skin needs "box_id" exactly 0; -1 is drawn plainly but is never the default.
    EXPECT_EQ(WeaponMgr::getDefaultSkin(11), 4102);
    EXPECT_EQ(WeaponMgr::getDefaultSkin(13), 0);
    // Looser than getDefaultSkin(): box_id -1 counts here as well. Of the two skins with box_id 0,
    // that function returns the first.
    EXPECT_TRUE(WeaponMgr::isSkinDefault(4101));
    EXPECT_FALSE(WeaponMgr::isSkinDefault(4104));
    EXPECT_EQ(WeaponMgr::getSkinWeaponId(4201), 12);
    EXPECT_EQ(WeaponMgr::getSkinPrice(4104), 7);
    EXPECT_EQ(WeaponMgr::getSkinList(411), (std::vector<int>{4101, 4102, 4103, 4104}));
    EXPECT_TRUE(WeaponMgr::getSkinList(413).empty());
    EXPECT_EQ(WeaponMgr::getModelId(1100, 4104), 115);
    // Skin 4101 has its own model 119, but as a plain skin it leaves the form's model 110 in
    // place. No skin and an unknown one do the same.
    EXPECT_EQ(WeaponMgr::getModelId(1100, 4101), 110);
    EXPECT_EQ(WeaponMgr::getModelId(1100, 0), 110);
    EXPECT_EQ(WeaponMgr::getModelId(1100, 4999), 110);
    EXPECT_EQ(WeaponMgr::getModelId(9, 0), 0);

    WeaponMgr::initData();
    EXPECT_EQ(WeaponMgr::getBarrelLength(111), 123);
    EXPECT_EQ(WeaponMgr::getBarrelLength(230), 64);
    // Must run before getBarrelLength(300): asking for an unknown model returns 0 and also enters
    // it in the map, as the last check shows.
    EXPECT_EQ(WeaponMgr::s_barrelLengths.count(300), 0u);
    EXPECT_EQ(WeaponMgr::getBarrelLength(300), 0);
    EXPECT_EQ(WeaponMgr::s_barrelLengths.at(300), 0);
}

TEST_F(WeaponMgrTest, CostsByKeyKind) {
    const BaseCost* cost = WeaponMgr::getUpgradeCost(11, 10);
    EXPECT_EQ(cost->currency, COIN);
    EXPECT_EQ(cost->amount, 1000);
    EXPECT_EQ(WeaponMgr::getUpgradeCost(12, 19)->amount, 1900);
    cost = WeaponMgr::getUpgradeCost(21, 3);
    EXPECT_EQ(cost->amount, 60);
    EXPECT_EQ(cost->items, (ItemAmounts{{1202, 1}, {1204, 3}}));
    // Key 15 is neither cannon nor tower, and level 20 lies past the last window. Both cost 0, so
    // a zero amount alone does not mean that an upgrade is allowed.
    EXPECT_EQ(WeaponMgr::getUpgradeCost(15, 3)->amount, 0);
    EXPECT_EQ(WeaponMgr::getUpgradeCost(11, 20)->amount, 0);
    EXPECT_EQ(WeaponMgr::getUpStarCost(11, 0)->amount, 500);
    EXPECT_EQ(WeaponMgr::getUpStarCost(24, 0)->amount, 300);
    // The flag picks the kind: false is the step to another form, paid in coins, true the plus
    // step, paid in crystals.
    cost = WeaponMgr::getEvolveCost(1100, false);
    EXPECT_EQ(cost->currency, COIN);
    EXPECT_EQ(cost->amount, 2000);
    cost = WeaponMgr::getEvolveCost(1101, true);
    EXPECT_EQ(cost->currency, CRYSTAL);
    EXPECT_EQ(cost->amount, 100);
    EXPECT_TRUE(WeaponMgr::getEvolveCost(2100, true)->items.empty());
}

TEST_F(WeaponMgrTest, UnlockChecksLevelThenCrystals) {
    const struct {
        const char* name;
        int level;
        int crystals;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"already unlocked", 1, 100, false, ResultCode::AT_MAXIMUM},
        {"already unlocked, check only", 1, 100, true, ResultCode::AT_MAXIMUM},
        {"one crystal short", 0, 49, false, ResultCode::NOT_ENOUGH_CRYSTAL},
        {"check only", 0, 50, true, ResultCode::OK},
        {"exactly the price", 0, 50, false, ResultCode::OK},
    };
    for (const auto& c : cases) {
        test_support::DocumentFixture doc;
        // Created before the call so that no event is missed; the list further down also fixes the
        // order in which they arrive.
        test_support::EventRecorder events(
            {EventDef::UI_updateWeapon, EventDef::UI_updateWeaponUnlock, EventDef::UI_updateMaterial});
        // Level 0 means the weapon is still locked; unlocking raises it to 1.
        doc.data()->createWeapon(11)->setLevel(c.level);
        doc.setMaterial(CRYSTAL, c.crystals);
        const std::string before = doc.text();
        EXPECT_EQ(WeaponMgr::unlock(11, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc.text(), before) << c.name;
            EXPECT_TRUE(events.events.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(doc.data()->getWeapon(11)->getLevel(), 1);
        EXPECT_EQ(doc.data()->getMaterial(CRYSTAL), 0);
        // The change must also have been written out, not just made in memory.
        EXPECT_EQ(doc.savedText(), doc.text()) << "saved";
        EXPECT_EQ(events.events, (std::vector<std::string>{EventDef::UI_updateWeapon, EventDef::UI_updateWeaponUnlock,
                                                           EventDef::UI_updateMaterial}));
    }
}

// Level 20 has no cost row, so its cost is 0 and both cost checks pass with nothing held; only the
// check for the maximum can refuse it. Level -1 also falls outside the windows and is refused the
// same way.
TEST_F(WeaponMgrTest, UpgradeChecksCoinsItemsThenTheMaximum) {
    const struct {
        const char* name;
        int level;
        int coins;
        int items;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"one coin short", 1, 99, 2, false, ResultCode::NOT_ENOUGH_COIN},
        {"one item short", 1, 100, 1, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 1, 100, 2, true, ResultCode::OK},
        {"exactly the cost", 1, 100, 2, false, ResultCode::OK},
        {"last level of a window", 19, 1900, 2, false, ResultCode::OK},
        {"at the form's maximum the free cost is refused", 20, 0, 0, false, ResultCode::AT_MAXIMUM},
        {"at the maximum, check only", 20, 0, 0, true, ResultCode::AT_MAXIMUM},
        {"a negative level", -1, 100, 2, false, ResultCode::AT_MAXIMUM},
    };
    // The hooks are not cleared between cases: the final list must hold just the two paid
    // upgrades, of 100 and 1900 coins.
    for (const auto& c : cases) {
        test_support::DocumentFixture doc;
        test_support::EventRecorder events({EventDef::UI_updateWeapon});
        doc.data()->createWeapon(11)->setLevel(c.level);
        doc.setMaterial(COIN, c.coins);
        doc.setMaterial(1201, c.items);
        const std::string before = doc.text();
        EXPECT_EQ(WeaponMgr::upgrade(11, 1100, c.level, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc.text(), before) << c.name;
            continue;
        }
        EXPECT_EQ(doc.data()->getWeapon(11)->getLevel(), c.level + 1) << c.name;
        EXPECT_EQ(doc.data()->getMaterial(COIN), 0) << c.name;
        EXPECT_EQ(doc.data()->getMaterial(1201), 0) << c.name;
        EXPECT_EQ(doc.savedText(), doc.text()) << c.name;
        EXPECT_EQ(events.events.size(), 1u) << c.name;
    }
    // Coins and items are paid with statistics reason 1; coins spent count for achievement 3.
    EXPECT_EQ(hooks.callsStartingWith("use"), (std::vector<std::string>{"use 101 100 1", "use 101 1900 1"}));
}

// Unlike an upgrade, a star-up tests the maximum first: at star 2 with no coins the answer is
// AT_MAXIMUM, not NOT_ENOUGH_COIN. Star -1 is refused too, although coins and items are plentiful.
TEST_F(WeaponMgrTest, StarUpStopsAtTheFormsMaximumBeforeTheCosts) {
    const struct {
        const char* name;
        int star;
        int coins;
        int items;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"past max_star, even with nothing held", 2, 0, 0, false, ResultCode::AT_MAXIMUM},
        {"a negative star", -1, 900, 9, false, ResultCode::AT_MAXIMUM},
        {"one coin short", 0, 499, 2, false, ResultCode::NOT_ENOUGH_COIN},
        {"one item short", 0, 500, 1, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 0, 500, 2, true, ResultCode::OK},
        {"exactly the cost", 0, 500, 2, false, ResultCode::OK},
    };
    for (const auto& c : cases) {
        test_support::DocumentFixture doc;
        doc.data()->createWeapon(11)->setLevel(1);
        doc.data()->createWeapon(11)->setStar(c.star);
        doc.setMaterial(COIN, c.coins);
        doc.setMaterial(1201, c.items);
        const std::string before = doc.text();
        EXPECT_EQ(WeaponMgr::upStar(11, c.star, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc.text(), before) << c.name;
            continue;
        }
        EXPECT_EQ(doc.data()->getWeapon(11)->getStar(), 1);
        EXPECT_EQ(doc.data()->getMaterial(COIN), 0);
        // Achievement 6 counts a cannon's star-up; a tower's goes to 7.
        EXPECT_EQ(saverOf<AchievementSaver>()->getItem(6)->getExp(), 1);
    }
}

TEST_F(WeaponMgrTest, StarUpWithoutTheNextStarRowIsAtMaximumAfterTheCosts) {
    // Form 1101 allows star 3, but the star table ends at star 3: from star 2 the next row exists,
    // from star 3 max_star already refuses; with star rows cut to 0..2 the missing row decides.
    config.load<WeaponStarupConfig>(R"([{"star_num":0},{"star_num":1},{"star_num":2,"coin_main":900}])");
    // With 899 of 900 coins the cost check answers first, which shows that the missing star 3 row
    // is looked at only later.
    Outcome o = run(
        [](test_support::DocumentFixture& doc) {
            WeaponItemSaver* w = doc.data()->createWeapon(11);
            w->setItemId(1101);
            w->setStar(2);
            doc.setMaterial(COIN, 899);
        },
        [] { return WeaponMgr::upStar(11, 2, false); });
    EXPECT_EQ(o.code, ResultCode::NOT_ENOUGH_COIN);
    EXPECT_TRUE(o.unchanged);
    // Same weapon with the full 900: now the missing row refuses the star-up, and the unchanged
    // text shows that the coins were not taken.
    o = run(
        [](test_support::DocumentFixture& doc) {
            WeaponItemSaver* w = doc.data()->createWeapon(11);
            w->setItemId(1101);
            w->setStar(2);
            doc.setMaterial(COIN, 900);
        },
        [] { return WeaponMgr::upStar(11, 2, false); });
    EXPECT_EQ(o.code, ResultCode::AT_MAXIMUM);
    EXPECT_TRUE(o.unchanged);
}

TEST_F(WeaponMgrTest, TowerStarUpsCountForTheTowerAchievement) {
    test_support::DocumentFixture doc;
    doc.data()->createWeapon(21)->setItemId(2100);
    // 300 is coin_tower at star 0; the row names no tower items, so none are needed.
    doc.setMaterial(COIN, 300);
    EXPECT_EQ(WeaponMgr::upStar(21, 0, false), ResultCode::OK);
    EXPECT_EQ(saverOf<AchievementSaver>()->getItem(7)->getExp(), 1);
    EXPECT_EQ(saverOf<AchievementSaver>()->getItem(6)->getExp(), 0);
}

TEST_F(WeaponMgrTest, EvolutionIntoATargetPaysCoinsAndChangesTheForm) {
    const struct {
        const char* name;
        int coins;
        int items;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"one coin short", 1999, 2, false, ResultCode::NOT_ENOUGH_COIN},
        {"one item short", 2000, 1, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 2000, 2, true, ResultCode::OK},
        {"exactly the cost", 2000, 2, false, ResultCode::OK},
    };
    for (const auto& c : cases) {
        test_support::DocumentFixture doc;
        // Cleared per case, since the hooks outlive the document and the red-dot checks must see
        // only this case.
        hooks.calls.clear();
        WeaponItemSaver* w = doc.data()->createWeapon(11);
        w->setLevel(7);
        w->setStar(1);
        doc.setMaterial(COIN, c.coins);
        doc.setMaterial(1201, c.items);
        const std::string before = doc.text();
        EXPECT_EQ(WeaponMgr::evolve(11, 1100, 0, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc.text(), before) << c.name;
            EXPECT_TRUE(hooks.callsStartingWith("reddot").empty()) << c.name;
            continue;
        }
        // Only the form changes: level 7 and star 1 carry over, and the evolution level is 0.
        EXPECT_EQ(w->getItemId(), 1101);
        EXPECT_EQ(w->getLevel(), 7);
        EXPECT_EQ(w->getStar(), 1);
        EXPECT_EQ(w->getEvoLv(), 0);
        EXPECT_EQ(doc.data()->getMaterial(COIN), 0);
        EXPECT_EQ(hooks.callsStartingWith("reddot weapon").size(), 1u);
    }
}

// The plus step keeps form 1101 and raises the evolution level instead. Bundle 2 costs one of 1202
// and three of 1204, so 9 of each leaves 6 of the latter.
TEST_F(WeaponMgrTest, PlusEvolutionPaysCrystalsAndStopsAtMaxPlus) {
    const struct {
        const char* name;
        int evoLv;
        int crystals;
        int items;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"one crystal short", 0, 99, 9, false, ResultCode::NOT_ENOUGH_CRYSTAL},
        {"an item short", 0, 100, 0, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 1, 100, 9, true, ResultCode::OK},
        {"exactly the cost", 1, 100, 9, false, ResultCode::OK},
        {"at max_plus", 2, 100, 9, false, ResultCode::AT_MAXIMUM},
        {"at max_plus, check only", 2, 100, 9, true, ResultCode::AT_MAXIMUM},
    };
    for (const auto& c : cases) {
        test_support::DocumentFixture doc;
        WeaponItemSaver* w = doc.data()->createWeapon(11);
        w->setItemId(1101);
        w->setEvoLv(c.evoLv);
        doc.setMaterial(CRYSTAL, c.crystals);
        doc.setMaterial(1202, c.items);
        doc.setMaterial(1204, c.items);
        const std::string before = doc.text();
        // The caller's evolution level is not what decides: the saver's is.
        EXPECT_EQ(WeaponMgr::evolve(11, 1101, 0, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc.text(), before) << c.name;
            continue;
        }
        EXPECT_EQ(w->getEvoLv(), c.evoLv + 1);
        EXPECT_EQ(w->getItemId(), 1101);
        EXPECT_EQ(doc.data()->getMaterial(CRYSTAL), 0);
        EXPECT_EQ(doc.data()->getMaterial(1204), c.items - 3);
    }
}

// Weapon 12 is set to level 5 first to show that an already unlocked weapon is left alone, not set
// back to 1. The loop covers the other seven keys.
TEST_F(WeaponMgrTest, UnlockWeaponsGivesLevelOneToEveryLockedWeapon) {
    test_support::DocumentFixture doc;
    doc.data()->createWeapon(12)->setLevel(5);
    WeaponMgr::unlockWeapons();
    for (int id : {11, 13, 14, 21, 22, 23, 24}) EXPECT_EQ(doc.data()->getWeapon(id)->getLevel(), 1) << id;
    EXPECT_EQ(doc.data()->getWeapon(12)->getLevel(), 5);
}

}  // namespace
