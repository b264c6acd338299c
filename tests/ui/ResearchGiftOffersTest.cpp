/*
 * Checks the two gift offers that entering the research scene can start: an accessory pack after a
 * weapon evolution and a research pack after a star-up. A test raises flags and sets savers, calls
 * enterResearch, then reads the queued popups, the held gift record and what became of the flags.
 * Popup marks and the popup queue sit in singletons, so SetUp and the case loops reset them. The
 * clock moves on with every entry, which lets an offer's start time tell a new offer from a kept
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/GiftAccessoryV2Config.h"
#include "config/GiftResearchConfig.h"
#include "config/WeaponConfig.h"
#include "document/GiftpackSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ShopMgr.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AutoPopups.h"

namespace {

// Plain fields behind the UpgradeFlags interface: a test raises a flag by writing the field and
// sees from the same field whether entering the scene consumed it.
class RecordingUpgradeFlags : public UpgradeFlags {
public:
    int getWeaponId() const override { return weaponId; }
    int getSkillId() const override { return skillId; }
    bool getWeaponEvolved() const override { return weaponEvolved; }
    void setWeaponEvolved(bool value) override { weaponEvolved = value; }
    bool getWeaponStaruped() const override { return weaponStaruped; }
    void setWeaponStaruped(bool value) override { weaponStaruped = value; }
    bool getSkillStaruped() const override { return skillStaruped; }
    void setSkillStaruped(bool value) override { skillStaruped = value; }

    int weaponId = 0;
    int skillId = 0;
    bool weaponEvolved = false;
    bool weaponStaruped = false;
    bool skillStaruped = false;
};

constexpr int WEAPON = 11;
// Forms of the weapon: 1100 and 1101 with accessory packs 7 (priority 1) and 8 (priority 2),
// 1102 with a pack that has no row.
constexpr int FORM_PACK_7 = 1100;
constexpr int FORM_PACK_8 = 1101;
constexpr int FORM_NO_PACK = 1102;

class ResearchGiftOffersTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        config.load<WeaponConfig>(R"([{"weapon_id":1100,"acc_pack_id":7},{"weapon_id":1101,"acc_pack_id":8},
          {"weapon_id":1102,"acc_pack_id":99}])");
        config.load<GiftAccessoryV2Config>(R"([{"id":7,"priority":1,"price":499},{"id":8,"priority":2,"price":999}])");
        // Star 2 leads to pack 52 and star 3 to pack 53. Star 4 has no row on purpose: the last
        // star-up case needs a star that raises the gift star but has nothing to offer.
        config.load<GiftResearchConfig>(R"([{"id":52,"star":2,"price":499},{"id":53,"star":3,"price":999}])");
        UiServices::setUpgradeFlags(&flags);
        flags.weaponId = WEAPON;
        // Weapon and skill share the id 11, so weapon() and skill() reach the savers that these
        // flags point to.
        flags.skillId = WEAPON;
        weapon()->setItemId(FORM_PACK_7);
        // The marks that say an event already popped up live in the GameEventMgr singleton.
        // Without this reset, an offer shown by one test could count as shown in the next.
        for (int id : {GameEventMgr::EVENT_GIFTPACK_ACCESSORY, GameEventMgr::EVENT_GIFTPACK_RESEARCH})
            GameEventMgr::getInstance()->resetPopupEvent(id);
    }
    void TearDown() override {
        // UiServices was given the address of a fixture member, so it has to be taken back before
        // the fixture is destroyed.
        UiServices::setUpgradeFlags(nullptr);
        UiTest::TearDown();
    }
    WeaponItemSaver* weapon() { return document.data()->createWeapon(WEAPON); }
    SkillItemSaver* skill() { return document.data()->createSkill(WEAPON); }
    // Tests write through one call and read through a later one, so this relies on
    // createGiftpackLocal returning the record that already exists for an index.
    static GiftpackSaver* pack(int index) { return saverOf<ShopSaver>()->createGiftpackLocal(index); }
    static PlayerSaver* player() { return saverOf<PlayerSaver>(); }
    // Each entry a minute later; returns the offers whose popups were queued.
    std::vector<std::string> enterResearch() {
        // The clock moves before the scene is entered, so an offer started by this entry carries
        // the new serverTime, while an offer from the entry before is 60 seconds older.
        serverClock.serverTime += 60;
        // Only the popups of this entry should be returned, so the names recorded by earlier
        // entries are dropped first.
        factory.created.clear();
        PopupMgr::getInstance()->onEnterScene(AutoPopups::SCENE_RESEARCH);
        return factory.created;
    }

    test_support::DocumentFixture document;
    test_support::ConfigFixture config;
    RecordingUpgradeFlags flags;
};

TEST_F(ResearchGiftOffersTest, AnEvolutionOffersTheFormsAccessoryPackOnce) {
    // Taken before the first entry, as an entry with no flag raised must leave the saved text
    // unchanged as well as offer nothing.
    const std::string unsaved = document.savedText();
    EXPECT_TRUE(enterResearch().empty());
    EXPECT_EQ(document.savedText(), unsaved);

    weapon()->setItemId(FORM_PACK_8);
    flags.weaponEvolved = true;
    // Set to true beforehand, so that the false read below can only come from the new offer
    // resetting it.
    pack(ShopMgr::LOCAL_ACCESSORY)->setViewed(true);
    // The recording factory names a popup after its event id, so "event 203" stands for
    // EVENT_GIFTPACK_ACCESSORY.
    EXPECT_EQ(enterResearch(), std::vector<std::string>{"event 203"});
    const GiftpackSaver* offer = pack(ShopMgr::LOCAL_ACCESSORY);
    EXPECT_EQ(offer->getConfigId(), 8);
    EXPECT_EQ(offer->getUpdateTime(), serverClock.serverTime);
    EXPECT_FALSE(offer->getViewed());
    EXPECT_FALSE(flags.weaponEvolved);
    EXPECT_TRUE(GameEventMgr::getInstance()->isPopuped(GameEventMgr::EVENT_GIFTPACK_ACCESSORY));
    EXPECT_NE(document.savedText().find("\"config_id\":8"), std::string::npos);
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u);

    // The first entry consumed the flag, so the second one offers nothing. The clock went on by
    // another 60 seconds but the offer keeps its start, hence the difference of 60 below.
    EXPECT_TRUE(enterResearch().empty());
    EXPECT_EQ(pack(ShopMgr::LOCAL_ACCESSORY)->getUpdateTime(), serverClock.serverTime - 60);
}

TEST_F(ResearchGiftOffersTest, ARunningAccessoryOfferGivesWayOnlyToAPackOfNoLowerPriorityOrWhenItEnded) {
    struct Case {
        int heldPack;
        int heldAgo;  // seconds since the held offer opened
        int newForm;
        bool replaced;
    };
    // The first row traced: pack 8 with priority 2 has been held for 100 seconds, the new form
    // brings pack 7 with priority 1, and so pack 8 stays. In the second row the same pack opened
    // 86400 seconds ago, which already counts as ended, so priority no longer matters.
    const Case cases[] = {
        {8, 100, FORM_PACK_7, false},   // running, higher priority: kept
        {8, 86400, FORM_PACK_7, true},  // ended
        {7, 100, FORM_PACK_8, true},    // running, lower priority
        {7, 100, FORM_PACK_7, true},    // running, the same priority
    };
    for (const Case& c : cases) {
        GameEventMgr::getInstance()->resetPopupEvent(GameEventMgr::EVENT_GIFTPACK_ACCESSORY);
        GiftpackSaver* held = pack(ShopMgr::LOCAL_ACCESSORY);
        held->setConfigId(c.heldPack);
        // enterResearch adds 60 seconds before the offers are checked. Adding them here as well
        // makes the age at that moment exactly heldAgo: with 100, the start lies 100 seconds
        // before the moved clock.
        held->setUpdateTime(serverClock.serverTime + 60 - c.heldAgo);
        weapon()->setItemId(c.newForm);
        flags.weaponEvolved = true;
        // Copied before the entry, because held points to the live record and a replacement
        // overwrites its time.
        const int64_t heldTime = held->getUpdateTime();

        const std::vector<std::string> shown = enterResearch();
        const std::string what = std::to_string(c.heldPack) + " " + std::to_string(c.heldAgo);
        EXPECT_EQ(shown.size(), c.replaced ? 1u : 0u) << what;
        // When replaced, the expected pack follows from the new form: 1100 gives 7 and 1101 gives
        // 8. Otherwise the held pack must still be there.
        EXPECT_EQ(held->getConfigId(), c.replaced ? (c.newForm == FORM_PACK_7 ? 7 : 8) : c.heldPack) << what;
        EXPECT_EQ(held->getUpdateTime(), c.replaced ? serverClock.serverTime : heldTime) << what;
        // The flag is consumed in the kept case too, so a losing evolution is not tried again on
        // the next entry.
        EXPECT_FALSE(flags.weaponEvolved) << what;
        // The popup queue outlives a loop pass, so it is emptied for the next case to start from
        // the same state.
        PopupMgr::getInstance()->clear();
    }
}

TEST_F(ResearchGiftOffersTest, AFormWithoutAPackRowOffersNothingAndKeepsTheHeldOffer) {
    pack(ShopMgr::LOCAL_ACCESSORY)->setConfigId(7);
    weapon()->setItemId(FORM_NO_PACK);
    flags.weaponEvolved = true;
    EXPECT_TRUE(enterResearch().empty());
    EXPECT_EQ(pack(ShopMgr::LOCAL_ACCESSORY)->getConfigId(), 7);
    // The record was given a pack but no start time, so a time of 0 shows that the entry did not
    // touch it.
    EXPECT_EQ(pack(ShopMgr::LOCAL_ACCESSORY)->getUpdateTime(), 0);
    // The evolution counts as handled even though its pack has no row, so the flag does not wait
    // for a later entry.
    EXPECT_FALSE(flags.weaponEvolved);
}

TEST_F(ResearchGiftOffersTest, AStarUpAboveTheGiftStarOffersTheResearchPackOfThatStar) {
    // The flags, the three stars and giftStar are the state before the entry; newGiftStar, pack
    // and skillFlagAfter are what must be found after it.
    struct Case {
        const char* what;
        bool weaponFlag, skillFlag;
        int weaponStar, skillStar, giftStar;
        int newGiftStar, pack;  // pack 0: none offered
        bool skillFlagAfter;
    };
    // With both flags and stars 3 and 2, the gift star goes from 1 to 3, pack 53 is offered and
    // the skill flag is cleared, although the skill star is the lower one. A skill star of 2 alone
    // against a gift star of 2 offers nothing and leaves its flag raised.
    const Case cases[] = {
        {"weapon raises", true, false, 2, 0, 1, 2, 52, false},
        {"weapon not above", true, false, 2, 0, 2, 2, 0, false},
        {"skill not above stays flagged", false, true, 0, 2, 2, 2, 0, true},
        {"both, the skill higher", true, true, 2, 3, 1, 3, 53, false},
        {"both, the weapon higher", true, true, 3, 2, 1, 3, 53, false},
        {"a star without a pack", false, true, 0, 4, 3, 4, 0, false},
    };
    for (const Case& c : cases) {
        GameEventMgr::getInstance()->resetPopupEvent(GameEventMgr::EVENT_GIFTPACK_RESEARCH);
        // The record is the same one in each pass, so config id, time and viewed state are put
        // back to known values. The checks below can then tell a new offer from an untouched
        // record.
        GiftpackSaver* research = pack(ShopMgr::LOCAL_RESEARCH);
        research->setConfigId(0);
        research->setUpdateTime(0);
        research->setViewed(true);
        weapon()->setStar(c.weaponStar);
        skill()->setStar(c.skillStar);
        player()->setGiftMaxStar(c.giftStar);
        flags.weaponStaruped = c.weaponFlag;
        flags.skillStaruped = c.skillFlag;

        const std::vector<std::string> shown = enterResearch();
        EXPECT_EQ(shown, c.pack != 0 ? std::vector<std::string>{"event 205"} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(player()->getGiftMaxStar(), c.newGiftStar) << c.what;
        EXPECT_EQ(research->getConfigId(), c.pack) << c.what;
        EXPECT_EQ(research->getUpdateTime(), c.pack != 0 ? serverClock.serverTime : 0) << c.what;
        // A new offer resets viewed to false; without one, the true set above must remain.
        EXPECT_EQ(research->getViewed(), c.pack == 0) << c.what;
        EXPECT_EQ(GameEventMgr::getInstance()->isPopuped(GameEventMgr::EVENT_GIFTPACK_RESEARCH), c.pack != 0) << c.what;
        EXPECT_FALSE(flags.weaponStaruped) << c.what;
        EXPECT_EQ(flags.skillStaruped, c.skillFlagAfter) << c.what;
        PopupMgr::getInstance()->clear();
    }
    // The raises were saved.
    EXPECT_NE(document.savedText().find("\"gift_max_star\":4"), std::string::npos);
}

TEST_F(ResearchGiftOffersTest, BothOffersQueueInOrderAndTheHomeSceneDoesNotRepeatThem) {
    weapon()->setStar(2);
    flags.weaponEvolved = true;
    flags.weaponStaruped = true;
    // Form 1100 brings accessory pack 7, and star 2 above a gift star of 0 brings research pack
    // 52, so a single entry creates both popups, the accessory one first.
    EXPECT_EQ(enterResearch(), (std::vector<std::string>{"event 203", "event 205"}));
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), factory.popups.front());
    PopupMgr::getInstance()->clear();

    // A second later both offers run, and both popped up already in this run.
    serverClock.serverTime += 1;
    const std::vector<int> active = GameEventMgr::getInstance()->getActiveEvents();
    const std::vector<int> popups = GameEventMgr::getInstance()->getPopupEvents();
    for (int id : {GameEventMgr::EVENT_GIFTPACK_ACCESSORY, GameEventMgr::EVENT_GIFTPACK_RESEARCH}) {
        // A count of exactly 1 also rules out an offer being listed twice among the active events.
        EXPECT_EQ(std::count(active.begin(), active.end(), id), 1) << id;
        EXPECT_EQ(std::count(popups.begin(), popups.end(), id), 0) << id;
    }
}

TEST_F(ResearchGiftOffersTest, NothingHappensWhileATutorialRunsAndTheFlagsWait) {
    engine::Node* tutorial = engine::Node::create();
    host.tutorial = tutorial;
    weapon()->setStar(2);
    flags.weaponEvolved = true;
    flags.weaponStaruped = true;
    // A running tutorial holds back the whole check: no popup, no raised gift star and no
    // accessory record, with both flags still up.
    EXPECT_TRUE(enterResearch().empty());
    EXPECT_TRUE(flags.weaponEvolved && flags.weaponStaruped);
    EXPECT_EQ(player()->getGiftMaxStar(), 0);
    EXPECT_EQ(pack(ShopMgr::LOCAL_ACCESSORY)->getConfigId(), 0);

    // Nothing is raised again here. The flags kept during the tutorial are enough for the next
    // entry to make both offers.
    host.tutorial = nullptr;
    EXPECT_EQ(enterResearch(), (std::vector<std::string>{"event 203", "event 205"}));
}

TEST_F(ResearchGiftOffersTest, WithoutTheScreensTheOfferStartsButHasNotPoppedUp) {
    UiServices::setPopupFactory(nullptr);
    flags.weaponEvolved = true;
    // The returned list is ignored, since the detached factory records no names. What counts is
    // that the offer holds pack 7 while its event is not marked as popped up.
    enterResearch();
    EXPECT_EQ(pack(ShopMgr::LOCAL_ACCESSORY)->getConfigId(), 7);
    EXPECT_FALSE(GameEventMgr::getInstance()->isPopuped(GameEventMgr::EVENT_GIFTPACK_ACCESSORY));
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    UiServices::setPopupFactory(&factory);
}

}  // namespace
