// Typed access: material changes with their side effects, equipping, unlocks, instances.

#include <gtest/gtest.h>

#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MaterialSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/WeaponSaver.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

using Calls = std::vector<std::string>;

// Binds two new documents to the two GameDataMgr instances, index 0 for the local player and index
// 1 for the opponent, and changes them through the typed calls. RecordingServices notes the
// achievement, red dot and statistics calls and the UI events in one list, so comparing that list
// checks missing calls, extra calls and their order at once. The tests after the fixture cases
// work without these documents and look at the instances themselves and at the goods of a new
// game.
class DataAccess : public ::testing::Test {
protected:
    void SetUp() override {
        data()->setup(&local);
        GameDataMgr::getInst(1)->setup(&opponent);
    }
    // The instances outlive the fixture, so they are unbound before its documents are destroyed;
    // otherwise they would keep pointers to them.
    void TearDown() override {
        data()->setup(nullptr);
        GameDataMgr::getInst(1)->setup(nullptr);
    }
    static GameDataMgr* data() { return GameDataMgr::getInst(0); }
    MaterialSaver* materials(GameDocument& doc) {
        return static_cast<MaterialSaver*>(doc.getSaver(MaterialSaver::NAME));
    }
    // Belongs to the local document even in the test where the opponent gains workers.
    MineSaver* mines() { return static_cast<MineSaver*>(local.getSaver(MineSaver::NAME)); }

    GameDocument local;
    GameDocument opponent;
    test_support::RecordingServices services;
};

TEST_F(DataAccess, MaterialChangesCarryTheirSideEffectsInOrder) {
    struct Case {
        const char* what;
        int id;
        int delta;
        int reason;
        Calls calls;
        int count;
        int totalAfter;  // the total the change feeds (-1: none)
    };
    // Each case starts with 500 coins and a gained total of 500. Spending 200 leaves 300 and a
    // spent total of 200, reported as a positive amount; gaining 50 makes both numbers 550.
    // Crystals show that a count may fall below zero.
    const Case cases[] = {
        {"coins spent", 101, -200, 1, {"achievement 3 200", "use 101 200 1"}, 300, 200},
        {"coins gained", 101, 50, 0, {"get 101 50 0"}, 550, 550},
        {"crystals gained by the debug grant", 100, 5, 99, {"get 100 5 99"}, 5, 5},
        {"crystals spent below zero", 100, -5, 2, {"use 100 5 2"}, -5, 5},
        {"accessory fragment", 2005, 3, 0, {"reddot weapon"}, 3, -1},
        {"plain material", 1302, 0, 0, {}, 0, -1},
        {"id 0", 0, 5, 0, {}, 0, -1},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps counts and totals from adding up across the table.
        GameDocument doc;
        data()->setup(&doc);
        materials(doc)->updateMaterial(101, 500);
        materials(doc)->setGetCoin(500);
        // Drops whatever the preparation recorded, so only the call under test is compared.
        services.calls.clear();
        data()->updateMaterial(c.id, c.delta, c.reason);
        EXPECT_EQ(services.calls, c.calls) << c.what;
        EXPECT_EQ(data()->getMaterial(c.id), c.count) << c.what;
        MaterialSaver* m = materials(doc);
        // Picks the total by id and sign: a negative change feeds the spent total, any other the
        // gained one, and ids without totals give the -1 of the table.
        const int total = c.id == 101   ? (c.delta < 0 ? m->getUseCoin() : m->getGetCoin())
                          : c.id == 100 ? (c.delta < 0 ? m->getUseCrystal() : m->getGetCrystal())
                                        : -1;
        EXPECT_EQ(total, c.totalAfter) << c.what;
        // Neither the change nor the read of id 0 above may leave an entry behind.
        EXPECT_EQ(m->getItems().count(0), 0u) << c.what;
    }
}

TEST_F(DataAccess, WorkerGainsRaiseTheTotalUpToTheCap) {
    mines()->setWorkerTotal(380);
    // 380 + 50 would be 430, so the total stops at 400, while the count of workers itself isn't
    // capped. Spending 10 afterwards lowers the count but not the total.
    data()->updateMaterial(102, 50, 0);
    EXPECT_EQ(mines()->getWorkerTotal(), 400);
    EXPECT_EQ(data()->getMaterial(102), 50);
    data()->updateMaterial(102, -10, 0);
    EXPECT_EQ(mines()->getWorkerTotal(), 400);
    EXPECT_EQ(data()->getMaterial(102), 40);

    // The opponent's workers count against the local player's total.
    mines()->setWorkerTotal(10);
    GameDataMgr::getInst(1)->updateMaterial(102, 5, 0);
    EXPECT_EQ(mines()->getWorkerTotal(), 15);
    EXPECT_EQ(GameDataMgr::getInst(1)->getMaterial(102), 5);
    EXPECT_EQ(data()->getMaterial(102), 40);
}

TEST_F(DataAccess, ListsGoToTheLocalPlayerAndPostOneEvent) {
    materials(local)->updateMaterial(101, 100);
    services.calls.clear();
    // Called on the opponent with false, which means spending: 30 and 2 are taken from the local
    // player. Nothing checks the stock first, so material 1302 goes from 0 to -2.
    GameDataMgr::getInst(1)->updateMaterials({{101, 30}, {1302, 2}}, 3, false);
    EXPECT_EQ(services.calls, (Calls{"achievement 3 30", "use 101 30 3", "event UI_updateMaterial"}));
    EXPECT_EQ(data()->getMaterial(101), 70);
    EXPECT_EQ(data()->getMaterial(1302), -2);
    EXPECT_EQ(GameDataMgr::getInst(1)->getMaterial(101), 0);

    services.calls.clear();
    // An empty list still posts the event.
    data()->updateMaterials({}, 0, true);
    EXPECT_EQ(services.calls, (Calls{"event UI_updateMaterial"}));
}

TEST_F(DataAccess, HasMaterialsNeedsEveryPair) {
    materials(local)->updateMaterial(101, 50);
    materials(local)->updateMaterial(2005, 3);
    EXPECT_TRUE(data()->hasMaterials({}));
    EXPECT_TRUE(data()->hasMaterials({{101, 50}, {2005, 3}}));
    EXPECT_FALSE(data()->hasMaterials({{101, 50}, {2005, 4}}));
    // Id 0 counts as a stock of zero, so asking for 1 fails and asking for 0 succeeds.
    EXPECT_FALSE(data()->hasMaterials({{0, 1}}));
    EXPECT_TRUE(data()->hasMaterials({{0, 0}}));
    EXPECT_EQ(data()->getWeapon(0), nullptr);
    EXPECT_EQ(data()->getSkill(0), nullptr);
    EXPECT_EQ(data()->getAccessory(0), nullptr);
}

TEST_F(DataAccess, EquipRefusesAWeaponAlreadyInASlotUnlessForced) {
    data()->equip(2, 12, true);
    // Refused without a return value: weapon 12 sits in slot 2, so slot 0 keeps 11.
    data()->equip(0, 12, false);
    EXPECT_EQ(data()->getEquippedWeapon(0), 11);
    // Forcing doesn't clear the other slot, so 12 is then in both and 11 in none.
    data()->equip(0, 12, true);
    EXPECT_EQ(data()->getEquippedWeapon(0), 12);
    EXPECT_EQ(data()->getEquippedWeapon(2), 12);
    EXPECT_TRUE(data()->isWeaponEquipped(12));
    EXPECT_FALSE(data()->isWeaponEquipped(11));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(DataAccess, EquippingAnAccessoryKeepsWeaponsAndAccessoriesPaired) {
    const int a = 2005, b = 2006;
    ASSERT_EQ(data()->equipAccessory(a, 21, 0, false), 0);
    ASSERT_EQ(data()->equipAccessory(b, 11, 1, false), 0);
    // Another slot of the same weapon is refused as well; the results are 0 for done, 1 for this
    // weapon and 2 for another one.
    EXPECT_EQ(data()->equipAccessory(a, 21, 3, false), 1) << "already on this weapon";
    EXPECT_EQ(data()->equipAccessory(a, 11, 1, false), 2) << "on another weapon";
    EXPECT_EQ(data()->getWeapon(21)->getEquippedAccessory(0), a);

    services.calls.clear();
    // The forced move touches four records: weapon 21 loses a, weapon 11 takes it in slot 1, a
    // points to its new place, and the displaced b points nowhere. Still only one event is posted.
    ASSERT_EQ(data()->equipAccessory(a, 11, 1, true), 0);
    EXPECT_EQ(services.calls, (Calls{"reddot weapon", "event UI_updateWeapon"}));
    EXPECT_EQ(data()->getWeapon(21)->getEquippedAccessory(0), 0);
    EXPECT_EQ(data()->getWeapon(11)->getEquippedAccessory(1), a);
    EXPECT_EQ(data()->getAccessory(a)->getEquippedWeaponId(), 11);
    EXPECT_EQ(data()->getAccessory(a)->getEquippedWeaponIndex(), 1);
    EXPECT_EQ(data()->getAccessory(b)->getEquippedWeaponId(), 0);
    // The free state is -1 because 0 is a valid slot.
    EXPECT_EQ(data()->getAccessory(b)->getEquippedWeaponIndex(), -1);
}

TEST_F(DataAccess, WeaponsUnlockAtTheirStage) {
    data()->getMissionSaver()->setDifficultStageId(0, 15);
    // Already above level 1, so the unlock check must not set it back.
    data()->createWeapon(13)->setLevel(6);
    data()->checkWeaponUnlock();
    struct Expect {
        int id;
        int level;
    };
    // Only 12 and 22 rise from 0 to 1 at this stage. Weapon 11 stays at 0 because this document
    // was never given the starting goods.
    for (const Expect& e : {Expect{11, 0}, Expect{12, 1}, Expect{13, 6}, Expect{14, 0}, Expect{21, 0}, Expect{22, 1},
                            Expect{23, 0}, Expect{24, 0}})
        EXPECT_EQ(data()->getWeapon(e.id)->getLevel(), e.level) << e.id;
}

TEST_F(DataAccess, CubesAreActiveOnlyWhenAllEightAreUnlocked) {
    for (int id = 3001; id <= 3007; ++id) data()->createAccessory(id)->setLevel(1);
    EXPECT_FALSE(data()->isCubeActive());
    // Level 2 shows that the check accepts more than exactly level 1.
    data()->createAccessory(3008)->setLevel(2);
    EXPECT_TRUE(data()->isCubeActive());
}

TEST(DataAccessInstances, OnlyTheTwoBattleIndexesExist) {
    EXPECT_NE(GameDataMgr::getInst(0), GameDataMgr::getInst(1));
    EXPECT_EQ(GameDataMgr::getInst(2), nullptr);
    EXPECT_EQ(GameDataMgr::getInst(-1), nullptr);
}

TEST(DataAccessInstances, AnUnboundInstanceNeitherCrashesNorWrites) {
    GameDataMgr* opponent = GameDataMgr::getInst(1);
    opponent->setup(nullptr);
    // Counts as set up even with a null document.
    EXPECT_TRUE(opponent->isSetuped());
    EXPECT_EQ(opponent->getMaterial(101), 0);
    // The result is used directly, so an unbound instance must still hand out a usable weapon
    // object.
    opponent->createWeapon(11)->setLevel(3);
    EXPECT_FALSE(opponent->save());
}

TEST(NewDocument, StartsWithTheStartingGoodsAndReportsTheCoinGain) {
    // Comes before init and loadNewDoc so that they work in the scratch directory, and the
    // recorder must exist before the coins are granted.
    test_support::ScratchDir dir;
    test_support::RecordingServices services;
    GameDocument::getInstance()->init();
    GameDocument::getInstance()->loadNewDoc();
    // No setup call is made here: instance 0 must already be bound to the new document.
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Only the coins are reported; the three units of 1302 and the two weapons arrive without a
    // call.
    EXPECT_EQ(services.calls, (Calls{"get 101 500 0"}));
    EXPECT_EQ(data->getMaterial(101), 500);
    EXPECT_EQ(data->getMaterial(1302), 3);
    EXPECT_EQ(data->getMaterial(100), 0);
    EXPECT_EQ(data->getWeapon(11)->getLevel(), 1);
    EXPECT_EQ(data->getWeapon(21)->getLevel(), 1);
    EXPECT_EQ(data->getWeapon(12)->getLevel(), 0);
    EXPECT_EQ(data->getEquippedWeapon(0), 11);
}

}  // namespace
