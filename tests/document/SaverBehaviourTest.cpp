// Saver operations: counters, lookups that create or not, reloads into existing savers, bounds.

#include <gtest/gtest.h>

#include "engine/json/JsonReader.h"

#include <climits>

#include "document/AccessorySaver.h"
#include "document/AchievementSaver.h"
#include "document/GameEventSaver.h"
#include "document/MailSaver.h"
#include "document/MaterialSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/ShopSaver.h"
#include "document/SkillSaver.h"
#include "document/TutorialSaver.h"
#include "document/WeaponSaver.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

using test_support::dumpText;
using test_support::parsed;

TEST(MaterialSaverOps, CountsAddWithoutBoundsButNeverWrap) {
    MaterialSaver materials;
    // A count that was never set reads as 0, the same as one that is stored as 0; only the list of
    // items shows the difference.
    EXPECT_EQ(materials.getMaterialCount(2005), 0);
    EXPECT_TRUE(materials.getItems().empty()) << "a read must not create an entry";
    materials.updateMaterial(2005, 3);
    // Counts may go below zero: 0 + 3 - 5 gives -2, and it is stored as such.
    materials.updateMaterial(2005, -5);
    EXPECT_EQ(materials.getMaterialCount(2005), -2);

    materials.updateMaterial(101, INT_MAX);
    // The sum would be about twice INT_MAX, so it stops at INT_MAX instead of turning negative.
    // The same holds at the lower end, where INT_MIN - 1 stays INT_MIN.
    materials.updateMaterial(101, INT_MAX);
    EXPECT_EQ(materials.getMaterialCount(101), INT_MAX);
    materials.updateMaterial(100, INT_MIN);
    materials.updateMaterial(100, -1);
    EXPECT_EQ(materials.getMaterialCount(100), INT_MIN);
    // Entries come out in numeric order of their ids, not in the order they were added. The coin
    // and crystal totals stay 0, because updateMaterial changes only the count and leaves those
    // counters to its callers.
    EXPECT_EQ(dumpText(materials),
              R"({"material":{"items":{"100":-2147483648,"101":2147483647,"2005":-2},"coin_use":0,"coin_get":0,)"
              R"("crystal_use":0,"crystal_get":0}})");
}

TEST(SaverReload, CollectionsKeptOrReplacedAsEachSaverDefines) {
    MaterialSaver materials;
    materials.updateMaterial(100, 7);
    materials.updateMaterial(101, 9);
    // Materials are merged: 101 takes the value from the text, and 100, which the text does not
    // name, keeps its 7.
    materials.parse(parsed(R"({"items":{"101":5}})"));
    EXPECT_EQ(materials.getMaterialCount(100), 7);
    EXPECT_EQ(materials.getMaterialCount(101), 5);

    TutorialSaver tutorial;
    tutorial.tutorial(5);
    // Tutorial flags are replaced as a whole, so step 5, set before the reload, is gone
    // afterwards.
    tutorial.parse(parsed(R"({"items":{"3":true}})"));
    EXPECT_TRUE(tutorial.isTutorial(3));
    EXPECT_FALSE(tutorial.isTutorial(5));
    EXPECT_FALSE(tutorial.isTutorial(8));
    EXPECT_EQ(dumpText(tutorial), R"({"tutorial":{"items":{"3":true},"headicon":{}}})");

    WeaponSaver weapons;
    weapons.createItem(12)->setLevel(4);
    weapons.setEquippedItem(2, 21);
    // Weapons and slots are merged like materials. An items object that is present but empty
    // removes nothing.
    weapons.parse(parsed(R"({"items":{}})"));
    EXPECT_EQ(weapons.getItem(12)->getLevel(), 4) << "weapons absent from the text stay";
    EXPECT_EQ(weapons.getEquippedItem(2), 21) << "slots absent from the text stay";

    GameEventSaver events;
    events.createWeeklyMissionItemSaver(4)->setExp(9);
    // Weekly missions follow a third rule: the list is replaced only when the text has the
    // w_mission_items member. Without it the items stay, and with an empty one they are all
    // removed.
    events.parse(parsed(R"({"w_mission_INDEX":3})"));
    ASSERT_NE(events.getWeeklyMissionItemSaver(4), nullptr);
    EXPECT_EQ(events.getWeeklyMissionItemSaver(4)->getExp(), 9);
    events.parse(parsed(R"({"w_mission_items":{}})"));
    EXPECT_EQ(events.getWeeklyMissionItemSaver(4), nullptr);

    ShopSaver shop;
    shop.setExchangeItem(3, 100);
    // The shop clears its exchange items even when the text lacks the member altogether, unlike
    // the weekly missions above.
    shop.parse(parsed(R"({})"));
    EXPECT_EQ(shop.getExchangeItem(3), 0);

    MissionStageSaver missions;
    missions.setEnergyCount(7);
    // A plain value such as the energy count keeps what it had, where a new saver would show 20.
    missions.parse(parsed(R"({"stage_id":2})"));
    EXPECT_EQ(missions.getEnergyCount(), 7) << "energy missing from the text keeps its value";
}

TEST(SaverReload, ItemsHandedOutBeforeAReloadStayUsable) {
    AccessorySaver accessories;
    // The pointers below are taken before the reload and used after it, as a caller might do that
    // holds on to an item across a load.
    AccessoryItemSaver* accessory = accessories.createItem(2005);
    ShopSaver shop;
    GiftpackSaver* pack = shop.createGiftpack(2);
    MailSaver mails;
    MailItemSaver* mail = mails.createItem();
    MissionStageSaver missions;
    CombatItemSaver* combat = missions.createCombatItem(1);
    missions.addMission(40, 1800, 12);
    // The first mission added to a new saver gets id 1.
    MissionItemSaver* mission = missions.getMissionItem(1);

    // These reloads put new items in place of the old ones or drop them, which takes the items
    // away from the pointers held above.
    accessories.parse(parsed(R"({"items":{"2005":{"level":4}}})"));
    shop.parse(parsed(R"({})"));
    mails.parse(parsed(R"({})"));
    missions.parse(parsed(R"({})"));

    // Old pointers still reach live memory (the sanitizer build checks); the savers hold new items.
    accessory->setLevel(9);
    pack->setNum(3);
    mail->setParam(1);
    combat->setNum(2);
    mission->setCubeId(3);
    // The 4 from the text shows and not the 9 written through the old pointer, so the two are
    // separate objects. In the same way the gift pack still answers 0 and not 3, and the combat
    // item its default of -1 and not 2.
    EXPECT_EQ(accessories.getItem(2005)->getLevel(), 4);
    EXPECT_EQ(shop.getGiftpack(2)->getNum(), 0);
    EXPECT_TRUE(mails.getItems().empty());
    EXPECT_EQ(missions.getCombatItem(1)->getNum(), -1);
    EXPECT_TRUE(missions.getMissions().empty());
}

// A view of a missing item answers what a new item would and adds nothing; the item created later
// is the object the view showed, so a reader that kept the view sees what is kept.
template <class Saver, class Item>
void checkView(const char* name, const Item* (*view)(const Saver&), Item* (*create)(Saver&)) {
    Saver saver;
    // The saver's text is the measure for whether anything was added: it must be the same after a
    // view and differ after a create.
    const std::string before = dumpText(saver);
    const Item* seen = view(saver);
    // The id 7 is fixed here, so the view and create functions passed in have to use 7 as well.
    EXPECT_EQ(dumpText(*seen), dumpText(Item(7))) << name;
    EXPECT_EQ(dumpText(saver), before) << name;
    // Asking again gives the same object, so a caller may compare or keep the pointer.
    EXPECT_EQ(view(saver), seen) << name;
    Item* made = create(saver);
    // Creating turns the viewed object itself into the stored item and does not make a second one.
    // A reader that took the view earlier therefore sees later changes.
    EXPECT_EQ(made, seen) << name;
    EXPECT_NE(dumpText(saver), before) << name;
    // A second create returns the existing item and does not reset it.
    EXPECT_EQ(create(saver), made) << name;
}

TEST(SaverItemViews, AViewAddsNothingAndBecomesTheItemWhenOneIsCreated) {
    // The template arguments are spelled out because a lambda cannot be matched to a function
    // pointer parameter by deduction. The lambdas capture nothing, so they convert once the types
    // are known.
    checkView<WeaponSaver, WeaponItemSaver>(
        "weapon", [](const WeaponSaver& s) { return s.getItem(7); }, [](WeaponSaver& s) { return s.createItem(7); });
    checkView<SkillSaver, SkillItemSaver>(
        "skill", [](const SkillSaver& s) { return s.getItem(7); }, [](SkillSaver& s) { return s.createItem(7); });
    checkView<AccessorySaver, AccessoryItemSaver>(
        "accessory", [](const AccessorySaver& s) { return s.getItem(7); },
        [](AccessorySaver& s) { return s.createItem(7); });
    checkView<AchievementSaver, AchievementItemSaver>(
        "achievement", [](const AchievementSaver& s) { return s.getItem(7); },
        [](AchievementSaver& s) { return s.createItem(7); });
    checkView<MineSaver, MineItemSaver>(
        "mine", [](const MineSaver& s) { return s.getItem(7); }, [](MineSaver& s) { return s.createItem(7); });
    // The shop is checked twice, since its gift packs and local gift packs are separate
    // collections with their own views.
    checkView<ShopSaver, GiftpackSaver>(
        "gift pack", [](const ShopSaver& s) { return s.getGiftpack(7); },
        [](ShopSaver& s) { return s.createGiftpack(7); });
    checkView<ShopSaver, GiftpackSaver>(
        "local gift pack", [](const ShopSaver& s) { return s.getGiftpackLocal(7); },
        [](ShopSaver& s) { return s.createGiftpackLocal(7); });
    checkView<MissionStageSaver, CombatItemSaver>(
        "combat mode", [](const MissionStageSaver& s) { return s.getCombatItem(7); },
        [](MissionStageSaver& s) { return s.createCombatItem(7); });
}

TEST(SaverBounds, SlotAndTierNumbersOutsideTheirArraysAreIgnored) {
    WeaponItemSaver weapon(11);
    weapon.equipAccessory(1, 2005);
    // The valid slots are 0 to 3. The values -1 and 4 lie just outside, and the two extremes would
    // show a bounds check that overflows. Writing does nothing and reading gives 0.
    for (int slot : {-1, 4, INT_MAX, INT_MIN}) {
        weapon.equipAccessory(slot, 7);
        EXPECT_EQ(weapon.getEquippedAccessory(slot), 0) << slot;
    }
    // The refused writes must not have landed on a neighbouring slot.
    EXPECT_EQ(weapon.getEquippedAccessory(1), 2005);

    WeaponSaver weapons;
    weapons.setEquippedItem(4, 12);
    weapons.setEquippedItem(-1, 12);
    EXPECT_EQ(weapons.getEquippedItem(4), 0);
    EXPECT_EQ(weapons.getEquippedItem(-1), 0);
    // Slot 0 holds weapon 11 from the start, and the refused writes of 12 appear nowhere in the
    // text.
    EXPECT_EQ(dumpText(weapons), R"({"weapon":{"items":{},"equipped":{"0":11,"1":0,"2":0,"3":0}}})");

    WeeklyMissionItemSaver weekly(1);
    // The tiers run from 0 to 6, so 7 and -1 are ignored and 6 is the last one that can be
    // claimed.
    weekly.setClaimed(7);
    weekly.setClaimed(-1);
    weekly.setClaimed(6);
    EXPECT_FALSE(weekly.getClaimed(7));
    EXPECT_FALSE(weekly.getClaimed(-1));
    EXPECT_TRUE(weekly.getClaimed(6));

    MissionStageSaver missions;
    // There are three difficulties, 0 to 2. Outside them the getters answer what a new difficulty
    // has: stage 1 and 0 experience.
    EXPECT_EQ(missions.getDifficultStageId(5), 1);
    EXPECT_EQ(missions.getDifficultExp(-3), 0);
}

TEST(SequenceIds, BranchMissionsNeverReuseAStoredId) {
    struct Case {
        const char* stored;
        int issued;
    };
    // issued is the id the first added mission must get. A stored counter is used as it stands
    // unless an item already has that id or a higher one; then the next id is one above the
    // highest. With counter 2 and items 5 and 1 the next is 6, and with counter -4 and item -4 it
    // is -3. A name that is no number does not raise the counter.
    const Case cases[] = {
        {R"({})", 1},
        {R"({"gen_seq_id":1})", 1},
        {R"({"gen_seq_id":7})", 7},
        {R"({"gen_seq_id":2,"mission_items":{"5":{"id":1},"1":{"id":1}}})", 6},
        {R"({"mission_items":{"x":{"id":1}}})", 1},
        {R"({"gen_seq_id":-4,"mission_items":{"-4":{"id":1}}})", -3},
    };
    for (const Case& c : cases) {
        MissionStageSaver missions;
        missions.parse(parsed(c.stored));
        // Counted after parsing, so the check holds whatever a stored name such as "x" turned
        // into. Growth by exactly two shows that neither new mission replaced a stored one.
        const size_t before = missions.getMissions().size();
        missions.addMission(40, 1800, 12);
        missions.addMission(41, 1801, 13);
        EXPECT_EQ(missions.getMissions().size(), before + 2) << c.stored;
        // The lookup goes by the issued id, and the mission id 40 proves that it found the first
        // of the two additions.
        MissionItemSaver* first = missions.getMissionItem(c.issued);
        ASSERT_NE(first, nullptr) << c.stored;
        EXPECT_EQ(first->getMissionId(), 40) << c.stored;
        EXPECT_EQ(first->getExpireTime(), 1800);
        EXPECT_EQ(first->getCubeId(), 12);
    }

    MissionStageSaver missions;
    missions.addMission(40, 1800, 12);
    missions.removeMission(1);
    // Removing an id that does not exist is allowed and changes nothing.
    missions.removeMission(99);
    EXPECT_EQ(missions.getMissionItem(1), nullptr);
    missions.addMission(41, 1800, 12);
    EXPECT_NE(missions.getMissionItem(2), nullptr) << "removal does not rewind the counter";
}

TEST(SequenceIds, MailsNeverReuseAStoredId) {
    MailSaver fresh;
    // A new mail saver counts from 0, while missions start at 1.
    EXPECT_EQ(fresh.createItem()->getSeqId(), 0);
    EXPECT_EQ(fresh.createItem()->getSeqId(), 1);

    MailSaver legacy;
    legacy.parse(parsed(R"({"items":{}})"));
    // A stored text without gen_seq_id sets the counter to -1, so the first mail gets -1 and the
    // count goes on from there.
    EXPECT_EQ(legacy.createItem()->getSeqId(), -1);
    EXPECT_EQ(legacy.createItem()->getSeqId(), 0);

    MailSaver stale;
    stale.parse(parsed(R"({"items":{"4":{},"9":{}},"gen_seq_id":2})"));
    // The stored counter 2 lies below the highest stored id 9. Using it would soon run into mail
    // 4, so the next id is 10.
    EXPECT_EQ(stale.createItem()->getSeqId(), 10);
    ASSERT_EQ(stale.getItems().size(), 3u);
    EXPECT_EQ(stale.getItems().back()->getSeqId(), 10);
}

TEST(MailSaverOps, OnlyClaimedMailsAreDeleted) {
    MailSaver mails;
    // The four mails get the ids 0 to 3. Mails 1 and 3 are then claimed, and 0 and 2 are not.
    for (int i = 0; i < 4; ++i) mails.createItem();
    mails.getItem(1)->setClaimed(true);
    mails.getItem(3)->setClaimed(true);
    mails.deleteItem(2);
    EXPECT_EQ(mails.getItems().size(), 4u) << "an unclaimed mail stays";
    mails.deleteItem(3);
    EXPECT_EQ(mails.getItem(3), nullptr);
    // Two mails under one id: the claimed one goes, even behind an unclaimed one.
    MailItemSaver* unclaimed = mails.createItem(0);
    // The list now holds 0, 1, 2, 0, 0, and only the last of the three mails with id 0 is claimed.
    // Deleting id 0 must pass over the first two and remove that one.
    mails.createItem(0)->setClaimed(true);
    mails.deleteItem(0);
    ASSERT_EQ(mails.getItems().size(), 4u);
    EXPECT_EQ(mails.getItems()[0]->getSeqId(), 0);
    // The unclaimed duplicate is still the same object, now at the end of the list.
    EXPECT_EQ(mails.getItems()[3].get(), unclaimed);
    // With false only claimed mails go. That is mail 1, which leaves 0, 2 and the second 0.
    mails.deleteItemAll(false);
    ASSERT_EQ(mails.getItems().size(), 3u);
    EXPECT_EQ(mails.getItems()[0]->getSeqId(), 0);
    EXPECT_EQ(mails.getItems()[1]->getSeqId(), 2);
    // With true the unclaimed mails go as well.
    mails.deleteItemAll(true);
    EXPECT_TRUE(mails.getItems().empty());
}

TEST(ShopSaverOps, LookupsCreateOnlyWhereTheyShould) {
    ShopSaver shop;
    // The first purchase creates the entry, and the return value is the count after adding.
    EXPECT_EQ(shop.addPurchaseTimes(3), 1);
    EXPECT_EQ(shop.addPurchaseTimes(3), 2);
    EXPECT_EQ(shop.getPurchaseTimes(4), 0);
    EXPECT_EQ(shop.getExchangeItem(9), 0);
    EXPECT_EQ(shop.getGiftpack(2)->getNum(), 0);
    EXPECT_EQ(shop.getGiftpackLocal(2)->getNum(), 0);
    // The time needs 64 bits; it must not be cut to an int on the way to the text.
    shop.setExchangeItem(5, 4102444800123LL);
    // Of all the lookups above only purchase 3 and exchange item 5 left an entry. Reading purchase
    // 4, exchange item 9 and the two gift packs added nothing.
    EXPECT_EQ(dumpText(shop), R"({"shop":{"purchase_times":{"3":2},"giftpack":{},"giftpack_local":{},)"
                              R"("exchange_items":{"5":4102444800123},"monthcard_days":0,"monthcard_claim_time":0,)"
                              R"("forevercard":false,"forevercard_claim_time":0}})");
    // The same id 2 gives two different packs, one in each collection.
    EXPECT_NE(shop.createGiftpack(2), shop.createGiftpackLocal(2));
    EXPECT_EQ(dumpText(shop),
              R"({"shop":{"purchase_times":{"3":2},"giftpack":{"2":{"local_time":0,"num":0,"buy_times":0,)"
              R"("view":false,"config_id":0}},"giftpack_local":{"2":{"local_time":0,"num":0,"buy_times":0,)"
              R"("view":false,"config_id":0}},"exchange_items":{"5":4102444800123},"monthcard_days":0,)"
              R"("monthcard_claim_time":0,"forevercard":false,"forevercard_claim_time":0}})");
}

TEST(ShopSaverOps, DeliveredStoreOrdersSurviveASaveAndLoad) {
    ShopSaver shop;
    // The orders are added in descending order and expected in ascending order, so the text does
    // not depend on the order of delivery.
    shop.addDeliveredOrder("GPA.2");
    shop.addDeliveredOrder("GPA.1");
    const std::string text = dumpText(shop);
    EXPECT_NE(text.find(R"("delivered_orders":["GPA.1","GPA.2"])"), std::string::npos) << text;

    ShopSaver loaded;
    // In this test the local result hides the parsed helper, so the text is taken apart by hand.
    // It has the saver's name around it, and parse expects only the object inside.
    const engine::JsonParseResult parsed = engine::parseJson(text);
    ASSERT_TRUE(parsed.ok);
    // Names that are no text are no orders.
    engine::JsonNode node = *parsed.root.find(ShopSaver::NAME);
    engine::JsonNode orders = *node.find(ShopSaver::KEY_DELIVERED_ORDERS);
    orders.append(engine::JsonNode::integer(7));
    orders.append(engine::JsonNode::string(""));
    // The extended list is put back under its key, so that the saver meets the number and the
    // empty text among real orders.
    node.set(ShopSaver::KEY_DELIVERED_ORDERS, orders);
    loaded.parse(node);
    EXPECT_TRUE(loaded.isOrderDelivered("GPA.1"));
    EXPECT_TRUE(loaded.isOrderDelivered("GPA.2"));
    // The number 7 must not be converted to the text "7", although a material count given as text
    // is converted to a number.
    EXPECT_FALSE(loaded.isOrderDelivered("7"));
    // Equal texts show that the number and the empty name left no trace and that both real orders
    // were kept.
    EXPECT_EQ(dumpText(loaded), text);
}
}  // namespace
