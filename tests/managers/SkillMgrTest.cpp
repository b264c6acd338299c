// Skill rules and bought skins.

#include <gtest/gtest.h>

#include <string>

#include "config/ItemCustomConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillStarupConfig.h"
#include "config/SkillUpgradeConfig.h"
#include "config/SkinConfig.h"
#include "document/AccessorySaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/SkillMgr.h"
#include "managers/SkinMgr.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// Checks the costs, limits and result codes of skill upgrades, star-ups and evolutions against
// small tables, then the owning and wearing of bought skins. SetUp loads the tables; a test then
// sets the level and star fields, and run builds a document from them, calls the action on it and
// returns its code. The actions share one order that the cases pin down: coins first, then items,
// then whether a next step exists. Coins are an ordinary material here, stored under the number
// below.
constexpr int COIN = 101;

class SkillMgrTest : public ::testing::Test {
protected:
    // The tables must be in place before a test body runs, since the costs and limits are read
    // from them.
    void SetUp() override {
        // The two rows join without a gap and cover levels 1 to 19. Level 20 is therefore
        // reachable but has no row, and so no cost.
        config.load<SkillUpgradeConfig>(R"([{"start_lv":1,"end_lv":9,"coin":100,"coin_growth":10,"item":1},
            {"start_lv":10,"end_lv":19,"coin":300,"coin_growth":20,"item":1}])");
        // Star 2 has a price but there is no star 3, so a skill at the last star can still fail on
        // coins before it is refused as complete.
        config.load<SkillStarupConfig>(R"([{"star_num":0,"coin":500,"item":1},{"star_num":1,"coin":700},
            {"star_num":2,"coin":900}])");
        // Skill 111 has a cost but target 0, meaning no evolution. That lets a test tell the cost
        // check from the target check.
        config.load<SkillConfig>(R"([{"skill_id":110,"evolve_target":111,"evolve_cost":400,"evolve_item":1},
            {"skill_id":111,"evolve_target":0,"evolve_cost":10}])");
        // The value 1 in the item fields above names this row, so those costs ask for two of
        // material 1201. Rows without the field ask for coins alone.
        config.load<ItemCustomConfig>(R"([{"custom_id":1,"item_1":1201,"num_1":2}])");
    }

    // Runs an action on a fresh document holding the coins and items; checks that a refused or
    // check-only call leaves the document as it was.
    template <class Action>
    int run(int coins, int items, bool checkOnly, Action action, SkillItemSaver** skillOut = nullptr) {
        // Assigning over doc_ directly would build the new fixture first and destroy the old one
        // afterwards, so the old one's unbinding would strike the new document.
        doc_.reset();  // the old fixture unbinds GameDataMgr when it goes
        doc_ = std::make_unique<test_support::DocumentFixture>();
        // The actions find this skill by the same 11 as their first argument.
        SkillItemSaver* skill = doc_->data()->createSkill(11);
        skill->setLevel(level);
        skill->setStar(star);
        doc_->setMaterial(COIN, coins);
        doc_->setMaterial(1201, items);
        // Taken after the setup, so a difference can only come from the action.
        const std::string before = doc_->text();
        const int code = action();
        if (code != ResultCode::OK || checkOnly) {
            EXPECT_EQ(doc_->text(), before);
        }
        // The pointer belongs to doc_ and is good only until the next run replaces the document.
        if (skillOut != nullptr) *skillOut = skill;
        return code;
    }

    // Level and star given to the skill that run creates. They must match the values passed to the
    // action; gtest builds a new fixture object per test, so changes don't carry over.
    int level = 1;
    int star = 0;
    test_support::ConfigFixture config;
    test_support::RecordingHooks hooks;
    // Declared last and so destroyed first, while the hooks and config are still there.
    std::unique_ptr<test_support::DocumentFixture> doc_;
};

TEST_F(SkillMgrTest, LimitsAndCosts) {
    EXPECT_EQ(SkillMgr::getMaxLevel(), 20);
    EXPECT_EQ(SkillMgr::getMaxStar(), 2);
    // Asks whether the star has a row, not whether a step leads on from it: star 2 passes here,
    // yet canUpStar(2) is false.
    EXPECT_TRUE(SkillMgr::isUpStar(2));
    EXPECT_FALSE(SkillMgr::isUpStar(3));
    EXPECT_FALSE(SkillMgr::isUpStar(-1));
    EXPECT_TRUE(SkillMgr::isEvolve(110));
    EXPECT_FALSE(SkillMgr::isEvolve(111));
    EXPECT_FALSE(SkillMgr::isEvolve(999));
    // Level 12 is two past the start of the second row: 300 + 2 * 20 = 340.
    const BaseCost* cost = SkillMgr::getUpgradeCost(12);
    EXPECT_EQ(cost->currency, 0);
    EXPECT_EQ(cost->amount, 340);
    EXPECT_EQ(cost->items, (ItemAmounts{{1201, 2}}));
    // A level without a row, like the unknown skill 5 below, gives a cost object with amount 0
    // rather than a null pointer.
    EXPECT_EQ(SkillMgr::getUpgradeCost(20)->amount, 0);
    EXPECT_EQ(SkillMgr::getUpStarCost(0, 1)->amount, 700);
    EXPECT_EQ(SkillMgr::getEvolveCost(110)->amount, 400);
    EXPECT_EQ(SkillMgr::getEvolveCost(5)->amount, 0);

    // A row whose "end_lv" equals the running value adds nothing.
    config.load<SkillUpgradeConfig>(R"([{"start_lv":1,"end_lv":9},{"start_lv":10,"end_lv":10}])");
    // The first row lifts the maximum to 10, one past its end. The second ends at 10, which is not
    // above that, so the result stays 10 and not 11.
    EXPECT_EQ(SkillMgr::getMaxLevel(), 10);
}

TEST_F(SkillMgrTest, UpgradeChecksCoinsItemsThenTheMaximum) {
    // Level 1 costs 100 coins and two items, so 99 coins or one item just misses. Levels 20 and -3
    // cost nothing, so empty pockets still get past the cost checks to the limit.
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
        {"at the table's maximum the free cost is refused", 20, 0, 0, false, ResultCode::AT_MAXIMUM},
        {"a negative level", -3, 0, 0, false, ResultCode::AT_MAXIMUM},
    };
    for (const auto& c : cases) {
        level = c.level;
        SkillItemSaver* skill = nullptr;
        EXPECT_EQ(
            run(
                c.coins, c.items, c.checkOnly, [&] { return SkillMgr::upgrade(11, c.level, c.checkOnly); }, &skill),
            c.expected)
            << c.name;
        // The case held exactly the cost, so both materials must end at 0; equal saved and live
        // texts show that the upgrade was also saved.
        if (c.expected == ResultCode::OK && !c.checkOnly) {
            EXPECT_EQ(skill->getLevel(), c.level + 1);
            EXPECT_EQ(doc_->data()->getMaterial(COIN), 0);
            EXPECT_EQ(doc_->data()->getMaterial(1201), 0);
            EXPECT_EQ(doc_->savedText(), doc_->text());
        }
    }
}

TEST_F(SkillMgrTest, TheOfferedStepsAreTheOnesTheActionsAllow) {
    // Levels 1 to 19 have rows and the maximum is 20: 19 to 20 is the last step.
    for (int l : {-1, 0, 1, 9, 10, 18, 19, 20, 21}) {
        level = l;
        // Coins and items are plentiful, so only the limits can refuse the step.
        const bool allowed = run(1'000'000, 99, true, [&] { return SkillMgr::upgrade(11, l, true); }) == ResultCode::OK;
        EXPECT_EQ(SkillMgr::canUpgrade(l), allowed) << "level " << l;
    }
    // The loop would also pass if both sides were false throughout; this fixes one level where the
    // step must be open.
    EXPECT_TRUE(SkillMgr::canUpgrade(19));
    for (int s : {-1, 0, 1, 2, 3}) {
        star = s;
        const bool allowed = run(1'000'000, 99, true, [&] { return SkillMgr::upStar(11, s, true); }) == ResultCode::OK;
        EXPECT_EQ(SkillMgr::canUpStar(s), allowed) << "star " << s;
    }
    EXPECT_TRUE(SkillMgr::canUpStar(1));
}

TEST_F(SkillMgrTest, StarUpTestsTheNextRowAfterTheCosts) {
    // Star -1 is refused although the star after it, 0, has a row.
    const struct {
        const char* name;
        int star;
        int coins;
        int items;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"one coin short", 0, 499, 2, false, ResultCode::NOT_ENOUGH_COIN},
        {"one item short", 0, 500, 1, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 0, 500, 2, true, ResultCode::OK},
        {"exactly the cost", 0, 500, 2, false, ResultCode::OK},
        {"last star, too few coins", 2, 899, 0, false, ResultCode::NOT_ENOUGH_COIN},
        {"last star", 2, 900, 0, false, ResultCode::AT_MAXIMUM},
        {"a negative star", -1, 900, 9, false, ResultCode::AT_MAXIMUM},
    };
    for (const auto& c : cases) {
        star = c.star;
        SkillItemSaver* skill = nullptr;
        EXPECT_EQ(run(
                      c.coins, c.items, c.checkOnly, [&] { return SkillMgr::upStar(11, c.star, c.checkOnly); }, &skill),
                  c.expected)
            << c.name;
        if (c.expected == ResultCode::OK && !c.checkOnly) {
            EXPECT_EQ(skill->getStar(), c.star + 1);
        }
    }
}

TEST_F(SkillMgrTest, EvolveNeedsATargetAfterTheCosts) {
    const struct {
        const char* name;
        int skillId;
        int coins;
        int items;
        bool checkOnly;
        int expected;
    } cases[] = {
        {"one coin short", 110, 399, 2, false, ResultCode::NOT_ENOUGH_COIN},
        {"one item short", 110, 400, 1, false, ResultCode::NOT_ENOUGH_MATERIAL},
        {"check only", 110, 400, 2, true, ResultCode::OK},
        {"exactly the cost", 110, 400, 2, false, ResultCode::OK},
        {"no target", 111, 10, 0, false, ResultCode::AT_MAXIMUM},
        {"no target, check only", 111, 10, 0, true, ResultCode::AT_MAXIMUM},
        {"no target, coins short", 111, 9, 0, true, ResultCode::NOT_ENOUGH_COIN},
    };
    for (const auto& c : cases) {
        // Values other than the defaults 1 and 0, so that an evolution that reset them would show.
        level = 5;
        star = 1;
        SkillItemSaver* skill = nullptr;
        EXPECT_EQ(
            run(
                c.coins, c.items, c.checkOnly, [&] { return SkillMgr::evolve(11, c.skillId, c.checkOnly); }, &skill),
            c.expected)
            << c.name;
        if (c.expected == ResultCode::OK && !c.checkOnly) {
            EXPECT_EQ(skill->getItemId(), 111);
            EXPECT_EQ(skill->getLevel(), 5);
            EXPECT_EQ(skill->getStar(), 1);
        }
    }
}

TEST_F(SkillMgrTest, BoughtSkinsAreOwnedAndWornByTheirWeapon) {
    // Ties each skin to its weapon; the purchase calls get no weapon number.
    config.load<SkinConfig>(R"([{"print":4201,"weapon_type":12},{"print":4202,"weapon_type":12},
        {"print":4102,"weapon_type":11},{"print":4302,"weapon_type":13},{"print":4402,"weapon_type":14}])");
    test_support::DocumentFixture doc;
    SkinMgr::getInst()->onPurchasedSkin(4201);
    SkinMgr::getInst()->onPurchasedSkin(4202);
    // The later purchase replaces the first on the weapon, while both stay owned.
    EXPECT_EQ(doc.data()->getWeapon(12)->getSkin(), 4202);
    EXPECT_TRUE(saverOf<AccessorySaver>()->isSkin(4201));
    EXPECT_TRUE(saverOf<AccessorySaver>()->isSkin(4202));
    SkinMgr::getInst()->onPurchasedGoldenSkins();
    // The expected skin follows from the weapon's last digit: 13 gives 4002 + 3 * 100 = 4302.
    for (int weapon : {11, 13, 14}) EXPECT_EQ(doc.data()->getWeapon(weapon)->getSkin(), 4002 + weapon % 10 * 100);
    EXPECT_EQ(doc.data()->getWeapon(12)->getSkin(), 4202);
}

}  // namespace
