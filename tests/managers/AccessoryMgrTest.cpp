// Accessory and cube rules: limits, costs with the rank's rates, unlock, upgrade, star-up and the
// reset with its refund; and the material ranges and item lists.

#include <gtest/gtest.h>

#include <string>

#include "base/util/EventDef.h"
#include "config/AccessoryConfig.h"
#include "config/AccessoryParamConfig.h"
#include "config/AccessoryResetConfig.h"
#include "config/AccessoryStarupConfig.h"
#include "config/AccessoryUpgradeConfig.h"
#include "config/CubeUpgradeConfig.h"
#include "config/ItemConfig.h"
#include "config/ItemCustomConfig.h"
#include "config/RewardCustomConfig.h"
#include "document/AccessoryItemSaver.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// Coins and crystals are materials like the others: the tests set and read them in the document by
// these ids.
constexpr int COIN = 101;
constexpr int CRYSTAL = 100;
constexpr int UPGRADE_ITEM = AccessoryMgr::UPGRADE_MATERIAL;

// The ids sit on both sides of each boundary: fragments are 2000 to 2999, cubes 3001 to 3008 and
// skins 4000 to 4999. 3000 and 3009 belong to no kind.
TEST(MaterialMgrTest, RangesOfTheMaterialKinds) {
    const struct {
        int id;
        bool fragment, cube, skin;
    } cases[] = {{1999, false, false, false}, {2000, true, false, false}, {2999, true, false, false},
                 {3000, false, false, false}, {3001, false, true, false}, {3008, false, true, false},
                 {3009, false, false, false}, {4000, false, false, true}, {4999, false, false, true},
                 {5000, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MaterialMgr::isAccessoryFragment(c.id), c.fragment) << c.id;
        EXPECT_EQ(MaterialMgr::isCube(c.id), c.cube) << c.id;
        EXPECT_EQ(MaterialMgr::isSkin(c.id), c.skin) << c.id;
    }
}

TEST(MaterialMgrTest, ItemListsLeaveOutEmptySlots) {
    test_support::ConfigFixture config;
    // Slot 2 names an item but has a count of 0, so it is the one left out.
    config.load<ItemCustomConfig>(R"([{"custom_id":5,"item_1":1,"num_1":1,"item_2":2,"num_2":0,"item_3":3,"num_3":3,
        "item_4":4,"num_4":4}])");
    config.load<RewardCustomConfig>(R"([{"reward_id":6,"item1":0,"num1":5,"item3":101,"num3":9}])");
    config.load<ItemConfig>(R"([{"item_id":1201,"sell_price":12,"compose_item":1202,"compose_cost":3}])");
    EXPECT_EQ(MaterialMgr::getCostItems(5), (ItemAmounts{{1, 1}, {3, 3}, {4, 4}}));
    // The count decides, not the id: slot 1 has item 0 with a count of 5 and stays, while slot 2,
    // absent from the row, is dropped.
    EXPECT_EQ(MaterialMgr::getRewardItems(6), (ItemAmounts{{0, 5}, {101, 9}}));
    EXPECT_TRUE(MaterialMgr::getCostItems(7).empty());
    EXPECT_TRUE(MaterialMgr::getRewardItems(7).empty());
    // Item 1202 appears only as what 1201 composes into. It has no row of its own, so its price is
    // 0.
    EXPECT_EQ(MaterialMgr::getPrice(1201), 12);
    EXPECT_EQ(MaterialMgr::getPrice(1202), 0);
    // The pair holds the composed item and the compose cost; an item without a row gives two
    // zeros.
    EXPECT_EQ(MaterialMgr::getComposeOrDecompseData(1201), (std::pair<int, int>{1202, 3}));
    EXPECT_EQ(MaterialMgr::getComposeOrDecompseData(9), (std::pair<int, int>{0, 0}));
}

// Small tables shared by the accessory tests. Rank 1 has all its rows, rank 3 has limits but no
// reset price, and rank 9 has neither, so each kind of missing row can be reached through an
// accessory: 2001, 2002 and 2003 in that order. Changing a number here changes the sums expected
// below.
class AccessoryMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.load<AccessoryConfig>(R"([{"accessory_id":2001,"type":1,"rank":1},{"accessory_id":2002,"type":2,
            "rank":3},{"accessory_id":2003,"type":1,"rank":9}])");
        config.load<AccessoryParamConfig>(R"([{"rank":1,"max_star":2,"max_lv":5,"unlock_fragment":10,
            "upg_coin_rate":3,"upg_item_rate":2},{"rank":3,"max_star":5,"max_lv":30,"unlock_fragment":0}])");
        config.load<AccessoryResetConfig>(R"([{"rank":1,"crystal":50}])");
        // The row for star 2 lies at rank 1's maximum of 2 stars. It is there to show that the
        // limit stops a star-up, not the lack of a row.
        config.load<AccessoryStarupConfig>(R"([{"star":0,"coin":20,"fragment":4},{"star":1,"coin":15,"fragment":6},
            {"star":2,"coin":1}])");
        // The first two windows overlap at levels 2 and 3, with very different prices, so taking
        // the wrong one cannot go unnoticed.
        config.load<AccessoryUpgradeConfig>(R"([{"start_lv":1,"end_lv":3,"coin":10,"coin_growth":5,"item_cost":1},
            {"start_lv":2,"end_lv":9,"coin":1000},{"start_lv":4,"end_lv":9,"coin":50,"item_cost":2}])");
        // The row of level 0 holds the fragments that unlock a cube, and the highest level listed,
        // 2, is a cube's maximum.
        config.load<CubeUpgradeConfig>(R"([{"level":0,"fragment":5},{"level":1,"coin":100,"fragment":2},
            {"level":2,"coin":200,"fragment":3}])");
    }

    // A fresh document with the accessory at a level and star and the goods held.
    std::unique_ptr<test_support::DocumentFixture> document(int id, int level, int star, const ItemAmounts& held) {
        auto doc = std::make_unique<test_support::DocumentFixture>();
        AccessoryItemSaver* accessory = doc->data()->createAccessory(id);
        accessory->setLevel(level);
        accessory->setStar(star);
        // An accessory's fragments are held under the accessory's own id, so held may name id
        // itself.
        for (const auto& [material, count] : held) doc->setMaterial(material, count);
        return doc;
    }

    test_support::ConfigFixture config;
    test_support::RecordingHooks hooks;
};

TEST_F(AccessoryMgrTest, LimitsComeFromTheRankOrTheCubeTable) {
    // 2002 is of type 2 and stays out; 2003 is listed although its rank has no param row.
    EXPECT_EQ(AccessoryMgr::getList(1), (std::vector<int>{2001, 2003}));
    EXPECT_EQ(AccessoryMgr::getRank(2002), 3);
    EXPECT_EQ(AccessoryMgr::getRank(2999), 0);
    EXPECT_TRUE(AccessoryMgr::isGloden(3));
    EXPECT_FALSE(AccessoryMgr::isGloden(2));
    EXPECT_EQ(AccessoryMgr::getMaxStar(2001), 2);
    EXPECT_EQ(AccessoryMgr::getMaxLevel(2001), 5);
    // A cube has no rank row to limit it; its maximum is the last level of the cube table.
    EXPECT_EQ(AccessoryMgr::getMaxLevel(3005), 2);
    // A rank without a param row neither stars up nor upgrades.
    EXPECT_EQ(AccessoryMgr::getMaxStar(2003), 0);
    EXPECT_EQ(AccessoryMgr::getMaxLevel(2003), 0);
    EXPECT_EQ(AccessoryMgr::getUnlockFragment(2001), 10);
    EXPECT_EQ(AccessoryMgr::getUnlockFragment(3005), 5);
    // -1 marks a missing row. A 0 would read as a price that anyone can pay.
    EXPECT_EQ(AccessoryMgr::getUnlockFragment(2003), -1);
    // With a maximum of 5, level 4 is the last that can be upgraded. Level 0 means locked and
    // cannot be upgraded either.
    EXPECT_TRUE(AccessoryMgr::isUpgrade(2001, 4));
    EXPECT_FALSE(AccessoryMgr::isUpgrade(2001, 5));
    EXPECT_FALSE(AccessoryMgr::isUpgrade(2001, 0));
    EXPECT_TRUE(AccessoryMgr::isUpStar(2001, 1, 1));
    EXPECT_FALSE(AccessoryMgr::isUpStar(2001, 1, 2));
}

TEST_F(AccessoryMgrTest, CostsApplyTheRankRatesAndTheFirstWindow) {
    // Level 2 lies in two windows: the first prices it. (10 + 5) x 3 coins, 1 x 2 items.
    const BaseCost* cost = AccessoryMgr::getUpgradeCost(2001, 2);
    EXPECT_EQ(cost->currency, 0);
    EXPECT_EQ(cost->amount, 45);
    EXPECT_EQ(cost->items, (ItemAmounts{{UPGRADE_ITEM, 2}}));
    // The window from 4 to 9 covers level 5, but that is the maximum of rank 1, so the cost comes
    // back empty.
    EXPECT_EQ(AccessoryMgr::getUpgradeCost(2001, 5)->amount, 0);
    EXPECT_TRUE(AccessoryMgr::getUpgradeCost(2001, 5)->items.empty());
    EXPECT_EQ(AccessoryMgr::getUpgradeCost(2003, 1)->amount, 0);
    // A cube is priced straight from the row of its level, without rank rates, and pays with its
    // own id. Level 2 keeps its price though it is the maximum, which decides what the upgrade
    // test expects for cubes.
    cost = AccessoryMgr::getUpgradeCost(3001, 2);
    EXPECT_EQ(cost->amount, 200);
    EXPECT_EQ(cost->items, (ItemAmounts{{3001, 3}}));
    // The row is that of the present star, and the rank's coin rate of 3 is not applied: 15 coins,
    // not 45.
    cost = AccessoryMgr::getUpStarCost(2001, 1);
    EXPECT_EQ(cost->amount, 15);
    EXPECT_EQ(cost->items, (ItemAmounts{{2001, 6}}));
    // The table asks 1 coin at star 2, but the star is already the highest, so the amount is 0.
    EXPECT_EQ(AccessoryMgr::getUpStarCost(2001, 2)->amount, 0);
    EXPECT_EQ(AccessoryMgr::getResetCost(2001)->amount, 50);
    // Levels 2 and 1 (45 + 30 coins, 4 items) and stars 1 and 0 (15 + 20 coins, 10 fragments):
    // 110 coins, of which 80 % come back.
    EXPECT_EQ(AccessoryMgr::getEnhanceCost(2001, 3, 2), (ItemAmounts{{COIN, 88}, {UPGRADE_ITEM, 4}, {2001, 10}}));
    // Nothing was spent at level 1 and star 0, yet the coin entry remains with a count of 0; the
    // list is not empty.
    EXPECT_EQ(AccessoryMgr::getEnhanceCost(2001, 1, 0), (ItemAmounts{{COIN, 0}}));
}

// Each case starts from its own document, so one unlock cannot pay for or spoil the next.
TEST_F(AccessoryMgrTest, UnlockTakesTheFragmentsOnceAndNeedsItsRows) {
    const struct {
        const char* name;
        int id;
        int level;
        int fragments;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"already unlocked", 2001, 3, 99, false, ResultCode::AT_MAXIMUM},
        {"no rows for its rank", 2003, 0, 0, false, ResultCode::AT_MAXIMUM},
        {"no rows, check only", 2003, 0, 0, true, ResultCode::AT_MAXIMUM},
        {"one fragment short", 2001, 0, 9, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 2001, 0, 10, true, ResultCode::OK},
        {"exactly the fragments", 2001, 0, 10, false, ResultCode::OK},
        {"a cube", 3002, 0, 5, false, ResultCode::OK},
    };
    for (const auto& c : cases) {
        auto doc = document(c.id, c.level, 0, {{c.id, c.fragments}});
        test_support::EventRecorder events({EventDef::UI_updateAccessory, EventDef::UI_updateWeapon});
        // The whole text is kept, so a refused or check-only call that altered anything in the
        // document would show.
        const std::string before = doc->text();
        EXPECT_EQ(AccessoryMgr::unlock(c.id, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc->text(), before) << c.name;
            continue;
        }
        EXPECT_EQ(doc->data()->getAccessory(c.id)->getLevel(), 1) << c.name;
        // The OK cases hold exactly the price, so nothing may be left over.
        EXPECT_EQ(doc->data()->getMaterial(c.id), 0) << c.name;
        // The unlock saves the document itself; no separate save is made here.
        EXPECT_EQ(doc->savedText(), doc->text()) << c.name;
        // A cube's unlock also announces a weapon update, after the accessory's. The recorder is
        // given both events, so a stray weapon update for an ordinary accessory would fail too.
        const std::vector<std::string> expected =
            MaterialMgr::isCube(c.id)
                ? std::vector<std::string>{EventDef::UI_updateAccessory, EventDef::UI_updateWeapon}
                : std::vector<std::string>{EventDef::UI_updateAccessory};
        EXPECT_EQ(events.events, expected) << c.name;
    }
    // The -1 of a missing row must not pass as a number of fragments already reached.
    EXPECT_FALSE(AccessoryMgr::isSatisfyUnlock(2003));
}

TEST_F(AccessoryMgrTest, UpgradeChecksCoinsItemsThenTheMaximum) {
    // The order of the checks shows in the cubes: at level 2 the table still asks 200 coins, so
    // 199 gives NOT_ENOUGH_COIN and only 200 with 3 fragments gets as far as AT_MAXIMUM. An
    // accessory at its maximum costs nothing, so it reports AT_MAXIMUM even with nothing held.
    const struct {
        const char* name;
        int id;
        int level;
        ItemAmounts held;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"one coin short", 2001, 2, {{COIN, 44}, {UPGRADE_ITEM, 2}}, false, ResultCode::NOT_ENOUGH_COIN},
        {"one item short", 2001, 2, {{COIN, 45}, {UPGRADE_ITEM, 1}}, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 2001, 2, {{COIN, 45}, {UPGRADE_ITEM, 2}}, true, ResultCode::OK},
        {"exactly the cost", 2001, 2, {{COIN, 45}, {UPGRADE_ITEM, 2}}, false, ResultCode::OK},
        {"at the maximum level", 2001, 5, {}, false, ResultCode::AT_MAXIMUM},
        {"locked", 2001, 0, {{COIN, 999}, {UPGRADE_ITEM, 99}}, false, ResultCode::AT_MAXIMUM},
        {"cube at its maximum, price not held", 3001, 2, {{COIN, 199}, {3001, 3}}, false, ResultCode::NOT_ENOUGH_COIN},
        {"cube at its maximum, price held", 3001, 2, {{COIN, 200}, {3001, 3}}, false, ResultCode::AT_MAXIMUM},
        {"cube below its maximum", 3001, 1, {{COIN, 100}, {3001, 2}}, false, ResultCode::OK},
    };
    for (const auto& c : cases) {
        auto doc = document(c.id, c.level, 0, c.held);
        const std::string before = doc->text();
        EXPECT_EQ(AccessoryMgr::upgrade(c.id, c.level, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc->text(), before) << c.name;
            continue;
        }
        EXPECT_EQ(doc->data()->getAccessory(c.id)->getLevel(), c.level + 1) << c.name;
        EXPECT_EQ(doc->data()->getMaterial(COIN), 0) << c.name;
        // Every good was held in exactly the amount of the price, so an item that was not taken
        // would show here.
        for (const auto& [material, count] : c.held) EXPECT_EQ(doc->data()->getMaterial(material), 0) << c.name;
    }
}

TEST_F(AccessoryMgrTest, StarUpTestsTheMaximumBeforeTheCoins) {
    // Star 2 has a row asking 1 coin, yet with nothing held the answer is AT_MAXIMUM and not
    // NOT_ENOUGH_COIN. The negative star holds plenty, so only the star itself can be the reason
    // for its refusal.
    const struct {
        const char* name;
        int star;
        ItemAmounts held;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"at the maximum star with nothing held", 2, {}, false, ResultCode::AT_MAXIMUM},
        {"a negative star", -1, {{COIN, 99}, {2001, 99}}, false, ResultCode::AT_MAXIMUM},
        {"one coin short", 1, {{COIN, 14}, {2001, 6}}, false, ResultCode::NOT_ENOUGH_COIN},
        {"one fragment short", 1, {{COIN, 15}, {2001, 5}}, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 1, {{COIN, 15}, {2001, 6}}, true, ResultCode::OK},
        {"exactly the cost", 1, {{COIN, 15}, {2001, 6}}, false, ResultCode::OK},
    };
    for (const auto& c : cases) {
        auto doc = document(2001, 2, c.star, c.held);
        const std::string before = doc->text();
        EXPECT_EQ(AccessoryMgr::upStar(2001, 2, c.star, c.checkOnly), c.expected) << c.name;
        if (c.expected != ResultCode::OK || c.checkOnly) {
            EXPECT_EQ(doc->text(), before) << c.name;
            continue;
        }
        // The star goes up by one, from 1 to 2, and the 6 fragments held are all spent.
        EXPECT_EQ(doc->data()->getAccessory(2001)->getStar(), c.star + 1);
        EXPECT_EQ(doc->data()->getMaterial(2001), 0);
    }
}

TEST_F(AccessoryMgrTest, ResetTakesThePriceInCrystalsAndRefunds) {
    // A missing reset price refuses the reset instead of making it free: rank 3 and the cube have
    // no such row, and 500 crystals do not help.
    const struct {
        const char* name;
        int id;
        int level;
        int crystals;
        int expected;
    } cases[] = {
        {"one crystal short", 2001, 3, 49, ResultCode::NOT_ENOUGH_CRYSTAL},
        {"exactly the price", 2001, 3, 50, ResultCode::OK},
        {"no price for the rank", 2002, 3, 500, ResultCode::AT_MAXIMUM},
        {"a cube has no reset price", 3001, 2, 500, ResultCode::AT_MAXIMUM},
        {"locked", 2001, 0, 500, ResultCode::AT_MAXIMUM},
        {"one crystal more", 2001, 3, 51, ResultCode::OK},
    };
    for (const auto& c : cases) {
        // Coins are set to 0 so that the balance after a reset is the refund alone.
        auto doc = document(c.id, c.level, 2, {{CRYSTAL, c.crystals}, {COIN, 0}});
        // Made after the document, so that setting up the goods cannot leave events in a list that
        // a refused reset must keep empty.
        test_support::EventRecorder events({EventDef::UI_updateAccessory, EventDef::UI_updateMaterial});
        const std::string before = doc->text();
        EXPECT_EQ(AccessoryMgr::reset(c.id, c.level, 2), c.expected) << c.name;
        if (c.expected != ResultCode::OK) {
            EXPECT_EQ(doc->text(), before) << c.name;
            EXPECT_TRUE(events.events.empty()) << c.name;
            continue;
        }
        // Both cases that succeed use 2001 at level 3 and star 2, so its id, its price of 50 and
        // its refund can be written out below.
        const AccessoryItemSaver* accessory = doc->data()->getAccessory(2001);
        // A reset goes back to level 1, not 0: the accessory stays unlocked.
        EXPECT_EQ(accessory->getLevel(), 1);
        EXPECT_EQ(accessory->getStar(), 0);
        // With 51 crystals one is left, which shows that the price is subtracted and the balance
        // not just cleared.
        EXPECT_EQ(doc->data()->getMaterial(CRYSTAL), c.crystals - 50);
        // The refund equals getEnhanceCost for level 3 and star 2: 88 of the 110 coins, while the
        // 4 items and 10 fragments come back in full.
        EXPECT_EQ(doc->data()->getMaterial(COIN), 88);
        EXPECT_EQ(doc->data()->getMaterial(UPGRADE_ITEM), 4);
        EXPECT_EQ(doc->data()->getMaterial(2001), 10);
        EXPECT_EQ(doc->savedText(), doc->text());
        // Only the last event is fixed, so the material update has to close the sequence, whatever
        // was announced before it.
        EXPECT_EQ(events.events.back(), EventDef::UI_updateMaterial);
    }
}

}  // namespace
