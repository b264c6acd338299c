// Reads, check-only calls and refusals on items the document does not hold leave its text byte
// for byte as it was, on the local document and on the opponent's; a change that is kept creates
// the item and saves it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/AccessoryConfig.h"
#include "config/AccessoryParamConfig.h"
#include "config/AchievementConfig.h"
#include "config/ItemCustomConfig.h"
#include "config/ShopGiftpackConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillUpgradeConfig.h"
#include "config/WeaponConfig.h"
#include "config/WeaponStarupConfig.h"
#include "config/WeaponUpgradeConfig.h"
#include "document/AccessoryItemSaver.h"
#include "document/CombatItemSaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/AccessoryMgr.h"
#include "managers/CombatMgr.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/MissionManager.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "managers/SkillMgr.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// Takes the document's text before a manager call and compares it afterwards, so that a lookup
// which quietly adds a default item shows up as a difference. The first test runs a table of
// calls, each on its own new document holding just the listed materials, and judges them by the
// expected outcome. The second reads through the opponent's document and checks that neither side
// changed. Both use the config tables loaded in SetUp, whose prices and limits decide which calls
// are refused.
constexpr int CRYSTAL = 100;
constexpr int COIN = 101;

using test_support::DocumentFixture;

class DocumentLookups : public ::testing::Test {
protected:
    void SetUp() override {
        // Weapon 11 starts as form 1100, whose max_star of 2 makes a star-up from star 2 the
        // refused case.
        config.load<WeaponConfig>(R"([{"weapon_id":1100,"max_lv":20,"max_star":2,"unlock_price":50},
            {"weapon_id":1200,"max_lv":20,"max_star":2}])");
        config.load<WeaponUpgradeConfig>(R"([{"start_lv":1,"end_lv":9,"coin_main":100,"item_main":1}])");
        config.load<WeaponStarupConfig>(R"([{"star_num":0,"coin_main":500},{"star_num":1,"coin_main":800}])");
        // The value 1 under item_main and under the skill table's item refers to this custom_id,
        // not to a material. One upgrade of either kind therefore needs two of material 1201,
        // which is what the upgrade cases hold.
        config.load<ItemCustomConfig>(R"([{"custom_id":1,"item_1":1201,"num_1":2}])");
        config.load<SkillUpgradeConfig>(R"([{"start_lv":1,"end_lv":9,"coin":100,"item":1}])");
        config.load<SkillConfig>(R"([{"skill_id":110,"evolve_target":111,"evolve_cost":400}])");
        config.load<AccessoryConfig>(R"([{"accessory_id":2001,"type":1,"rank":1}])");
        // The fragments are counted as a material under the accessory's own id, so ten of material
        // 2001 unlock accessory 2001 and nine do not.
        config.load<AccessoryParamConfig>(R"([{"rank":1,"max_star":2,"max_lv":5,"unlock_fragment":10}])");
        config.load<AchievementConfig>(R"([{"id":2,"exp1":"10|20","reward1":91}])");
        config.load<ShopGiftpackConfig>(R"([
            {"id":1,"start_lv":1,"end_lv":10,"max_num":3,"recover_hour":8,"price":100,"item1":1201,"num1":2},
            {"id":2,"start_lv":1,"end_lv":10,"max_num":1,"recover_hour":0,"price":500,"item1":1203,"num1":1}])");
    }
    // The lookup result is dereferenced at once, so the id must be one of the packs loaded above.
    static const ShopGiftpackConfigItem& pack(int id) {
        return *ShopGiftpackConfig::getConfig()->getItemByConfigId(id);
    }

    test_support::ConfigFixture config;
    test_support::RecordingHooks hooks;
};

TEST_F(DocumentLookups, OnlyAKeptChangeAddsAnItem) {
    // CREATED asks only that the text differs after the call. CREATED_AND_SAVED also asks that the
    // saved text equals the one in memory.
    enum Outcome { UNCHANGED, CREATED, CREATED_AND_SAVED };
    const struct Case {
        const char* name;
        ItemAmounts held;
        std::function<void(GameDataMgr*)> call;
        Outcome outcome;
    } cases[] = {
        {"weapon, skill and accessory reads answer the defaults",
         {},
         [](GameDataMgr* data) {
             // The document holds neither weapon, skill nor accessory here. The getters must still
             // return usable objects with default values, without entering them in the document.
             EXPECT_EQ(data->getWeapon(11)->getLevel(), 0);
             EXPECT_EQ(data->getWeapon(11)->getItemId(), 1100);
             EXPECT_EQ(data->getSkill(11)->getItemId(), 110);
             EXPECT_EQ(data->getAccessory(2001)->getEquippedWeaponIndex(), -1);
             EXPECT_FALSE(data->isCubeActive());
             EXPECT_EQ(UIDataMgr::getInst(0)->getWeaponCube(11), 0);
         },
         UNCHANGED},
        {"weapon unlock, check only",
         {{CRYSTAL, 50}},
         [](GameDataMgr*) { EXPECT_EQ(WeaponMgr::unlock(11, true), ResultCode::OK); },
         UNCHANGED},
        {"weapon unlock short of crystals",
         {{CRYSTAL, 49}},
         [](GameDataMgr*) { EXPECT_EQ(WeaponMgr::unlock(11, false), ResultCode::NOT_ENOUGH_CRYSTAL); },
         UNCHANGED},
        {"weapon upgrade, check only",
         {{COIN, 100}, {1201, 2}},
         [](GameDataMgr*) { EXPECT_EQ(WeaponMgr::upgrade(11, 1100, 1, true), ResultCode::OK); },
         UNCHANGED},
        {"weapon star-up past the form's maximum",
         {},
         [](GameDataMgr*) { EXPECT_EQ(WeaponMgr::upStar(11, 2, false), ResultCode::AT_MAXIMUM); },
         UNCHANGED},
        {"weapon star-up, check only",
         {{COIN, 500}},
         [](GameDataMgr*) { EXPECT_EQ(WeaponMgr::upStar(11, 0, true), ResultCode::OK); },
         UNCHANGED},
        {"skill upgrade, check only",
         {{COIN, 100}, {1201, 2}},
         [](GameDataMgr*) { EXPECT_EQ(SkillMgr::upgrade(11, 1, true), ResultCode::OK); },
         UNCHANGED},
        {"accessory unlock, check only",
         {{2001, 10}},
         [](GameDataMgr*) { EXPECT_EQ(AccessoryMgr::unlock(2001, true), ResultCode::OK); },
         UNCHANGED},
        {"accessory unlock short of fragments",
         {{2001, 9}},
         [](GameDataMgr*) { EXPECT_EQ(AccessoryMgr::unlock(2001, false), ResultCode::NOT_ENOUGH_MATERIAL); },
         UNCHANGED},
        {"accessory equipped on another weapon, not forced",
         {},
         [](GameDataMgr* data) {
             // The case needs an equipped accessory first, so it changes the document on purpose.
             // That is why it expects CREATED_AND_SAVED although the calls it is about are
             // refusals.
             ASSERT_EQ(data->equipAccessory(2001, 12, 0, false), 0);
             data->save();
             // The loop's own snapshot dates from before the accessory was equipped, so the
             // refusals need a new one to compare with.
             const std::string before = data->getDocument()->getData();
             // The unforced call answers 2 when another weapon wears the accessory and 1 when it
             // already sits in that very slot. Neither may move it.
             EXPECT_EQ(data->equipAccessory(2001, 11, 1, false), 2);
             EXPECT_EQ(data->equipAccessory(2001, 12, 0, false), 1);
             EXPECT_EQ(data->getDocument()->getData(), before);
         },
         CREATED_AND_SAVED},
        {"achievement queries and a refused claim",
         {},
         [](GameDataMgr*) {
             AchievementMgr* achievements = AchievementMgr::getInstance();
             // With no progress stored, the answer is the first step of "10|20". Zero progress is
             // short of it, so the claim is refused.
             EXPECT_EQ(achievements->getExp(2), 10);
             EXPECT_FALSE(achievements->isComplete(2));
             EXPECT_EQ(achievements->claimReward(2), ResultCode::NOT_ACTIVE);
         },
         UNCHANGED},
        {"gift pack offer checks and refused purchases",
         {{CRYSTAL, 99}},
         [](GameDataMgr*) {
             ShopMgr* shop = ShopMgr::getInstance();
             // 99 crystals are one short of pack 1 and far short of pack 2. Neither the refusals
             // nor the offer update may leave a purchase record for a pack that was never bought.
             EXPECT_EQ(shop->buyGiftpack(pack(2)), ResultCode::NOT_ENOUGH_CRYSTAL);
             EXPECT_EQ(shop->buyGiftpack(pack(1)), ResultCode::NOT_ENOUGH_CRYSTAL);
             shop->updateGiftpack({&pack(1), &pack(2)});
         },
         UNCHANGED},
        {"local gift pack and combat mode queries",
         {},
         [](GameDataMgr*) {
             // The answer itself does not matter here; the call is made to see whether asking adds
             // an item.
             GameEventMgr::getInstance()->getLeftTime(GameEventMgr::EVENT_GIFTPACK_WEAPON);
             // A mode without an item counts as having bought nothing, so the full number of
             // purchases is left.
             EXPECT_EQ(CombatMgr::getInst()->getBuyTimesLeft(CombatMgr::MODE_SURVIVAL),
                       CombatMgr::MAX_BUY_ENERGY_TIMES);
             EXPECT_EQ(MissionManager::getInstance()->startMission(1, 1, true), 0);
         },
         UNCHANGED},
        {"weapon unlock",
         {{CRYSTAL, 50}},
         [](GameDataMgr* data) {
             EXPECT_EQ(WeaponMgr::unlock(11, false), ResultCode::OK);
             // The item list is checked directly, because getWeapon also answers for a weapon that
             // the document does not hold. The level alone would not prove that an item was added.
             EXPECT_EQ(saverOf<WeaponSaver>()->getItems().count(11), 1u);
             EXPECT_EQ(data->getWeapon(11)->getLevel(), 1);
         },
         CREATED_AND_SAVED},
        {"skill upgrade",
         {{COIN, 100}, {1201, 2}},
         [](GameDataMgr* data) {
             // A skill that is not in the document reads as level 1, so it can be upgraded without
             // an unlock, and the item first appears with level 2.
             EXPECT_EQ(SkillMgr::upgrade(11, 1, false), ResultCode::OK);
             EXPECT_EQ(data->getSkill(11)->getLevel(), 2);
         },
         CREATED_AND_SAVED},
        {"accessory unlock",
         {{2001, 10}},
         [](GameDataMgr* data) {
             EXPECT_EQ(AccessoryMgr::unlock(2001, false), ResultCode::OK);
             EXPECT_EQ(data->getAccessory(2001)->getLevel(), 1);
         },
         CREATED_AND_SAVED},
        {"gift pack purchase",
         {{CRYSTAL, 500}},
         [](GameDataMgr*) {
             EXPECT_EQ(ShopMgr::getInstance()->buyGiftpack(pack(2)), ResultCode::OK);
             // Looks in the stored list itself, so that the purchase record must really exist.
             EXPECT_EQ(saverOf<ShopSaver>()->getGiftpacks().count(2), 1u);
         },
         CREATED_AND_SAVED},
        {"combat attempt purchase",
         {{CRYSTAL, 100}},
         [](GameDataMgr* data) {
             EXPECT_EQ(CombatMgr::getInst()->buyNum(CombatMgr::MODE_SURVIVAL), ResultCode::OK);
             // A new mode's unset count is treated as no attempts, so one purchase gives 1.
             EXPECT_EQ(data->getMissionSaver()->getCombatItem(CombatMgr::MODE_SURVIVAL)->getNum(), 1);
         },
         CREATED_AND_SAVED},
        {"achievement progress",
         {},
         [](GameDataMgr*) {
             // Ten points reach the first step of 10 exactly, which is enough to be complete.
             AchievementMgr::getInstance()->addExp(2, 10);
             EXPECT_TRUE(AchievementMgr::getInstance()->isComplete(2));
         },
         CREATED},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps an item created by one call from hiding the same
        // creation in the next.
        DocumentFixture doc;
        for (const auto& [id, count] : c.held) doc.setMaterial(id, count);
        // The materials are set and saved before the snapshot, so a difference found later comes
        // from the call under test.
        doc.data()->save();
        const std::string before = doc.text();
        c.call(doc.data());
        if (c.outcome == UNCHANGED) {
            EXPECT_EQ(doc.text(), before) << c.name;
            continue;
        }
        EXPECT_NE(doc.text(), before) << c.name;
        if (c.outcome == CREATED_AND_SAVED) {
            // Equal texts mean that nothing was changed after the last save. A manager that saves
            // first and then changes the item would fail here.
            EXPECT_EQ(doc.savedText(), doc.text()) << c.name;
        }
    }
}

TEST_F(DocumentLookups, ReadingTheOpponentsDocumentLeavesItAsItWas) {
    DocumentFixture local;
    DocumentFixture opponent(1);
    // Weapon 12 exists and names accessory 2001, while weapon 11 is missing, so the loop below
    // covers a held and an absent weapon. The accessory is set through the weapon alone.
    opponent.data()->createWeapon(12)->equipAccessory(0, 2001);
    const std::string before = opponent.text();
    // The local document is watched too, since a lookup that reached for the wrong side could add
    // its default item there.
    const std::string localBefore = local.text();
    GameDataMgr* data = opponent.data();
    for (int id : {11, 12}) {
        // Both weapons read level 0, the created one because it was never unlocked, the other by
        // default.
        EXPECT_EQ(data->getWeapon(id)->getLevel(), 0) << id;
        EXPECT_EQ(data->getSkill(id)->getLevel(), 1) << id;
        UIDataMgr* stats = UIDataMgr::getInst(1);
        // These results are not checked. The calculations are run because they look up weapons,
        // skills and cubes, and a lookup that created something would show in the texts compared
        // at the end.
        stats->getWeaponData(data->getWeapon(id), true);
        stats->getCapacity(data->getWeapon(id), data->getSkill(id), true);
        stats->getWeaponCube(id);
    }
    EXPECT_EQ(data->getAccessory(2001)->getLevel(), 0);
    EXPECT_FALSE(data->isCubeActive());
    EXPECT_EQ(opponent.text(), before);
    EXPECT_EQ(local.text(), localBefore);
}

}  // namespace
