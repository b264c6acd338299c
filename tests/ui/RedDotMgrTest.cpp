/*
 * Checks how the red-dot manager turns saved progress into badges on screen nodes. Each kind has a
 * tree of integer keys: a check call reads savers, config and clocks and lights or drops keys,
 * while an add call hangs a badge on a node if the matching tree or key is lit. A tree remembers
 * the badges it handed out, so dropping a key also takes them off their nodes. Order matters,
 * because a check does not add badges: a key has to be lit before a node asks for one. The derived
 * fixtures prepare the config and saved state for their kinds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/AccessoryConfig.h"
#include "config/AccessoryParamConfig.h"
#include "config/AchievementConfig.h"
#include "config/CombatInfoConfig.h"
#include "config/EventWeeklyMissionConfig.h"
#include "config/ItemConfig.h"
#include "config/ShopGiftpackConfig.h"
#include "config/VipRankConfig.h"
#include "config/WeaponConfig.h"
#include "config/WeaponStarupConfig.h"
#include "document/AchievementSaver.h"
#include "document/DailySaver.h"
#include "document/GameConstants.h"
#include "document/GameEventSaver.h"
#include "document/MailSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "managers/MineMgr.h"
#include "managers/MissionManager.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/RedDotMgr.h"

namespace {

using engine::Node;

class RedDotMgrTest : public ui_test::UiTest {
protected:
    // The trees belong to a singleton, so keys and badges left here would carry over into the next
    // test. The reset comes first, while the UI set up by the base class still exists.
    void TearDown() override {
        dots()->reset();
        UiTest::TearDown();
    }
    static RedDotMgr* dots() { return RedDotMgr::getInstance(); }
    static RedDotTree& tree(RedDotKind kind) { return dots()->getTree(kind); }
    // The layer owns the node, so the returned pointer is good as long as the node stays attached.
    // The fixed 100 x 60 size lets a test work out where a badge must sit.
    Node* screenNode() {
        Node* node = Node::create();
        node->setContentSize(engine::Size(100, 60));
        uiLayer->addChild(node);
        return node;
    }
    static bool badged(Node* node) { return node->getChildByTag(RedDotMgr::TAG_RED_DOT) != nullptr; }
    // The keys come in the tree's own iteration order, and the comparisons in the tests expect
    // them ascending.
    static std::vector<int> keys(const RedDotTree& t) {
        std::vector<int> found;
        for (const auto& entry : t.children) found.push_back(entry.first);
        return found;
    }
    test_support::DocumentFixture document;
    test_support::ConfigFixture config;
};

TEST_F(RedDotMgrTest, BadgesAppearOnlyForLitTreesAndKeysAndNeverCreateAKey) {
    Node* button = screenNode();
    dots()->addMailDot(button, -5, -5);
    dots()->addMailItemDot(7, button, 0, 0);
    dots()->addWeaponAccessoryDot(11, 2, button, 0, 0);
    EXPECT_FALSE(badged(button));
    // Asking for a badge must not create the key, because a key that exists counts as lit.
    EXPECT_FALSE(tree(RedDotKind::Mail).has(7));

    // Weapon 11 is now lit but its position 2 is not. The badge needs both levels, and the failed
    // request must not add the position either.
    tree(RedDotKind::Weapon).ensure(11);
    dots()->addWeaponAccessoryDot(11, 2, button, 0, 0);
    EXPECT_FALSE(badged(button));
    EXPECT_FALSE(tree(RedDotKind::Weapon).find(11)->has(2));

    // One child is enough to light the root: addMailDot asks for the tree as a whole, not for mail
    // 7.
    tree(RedDotKind::Mail).ensure(7);
    dots()->addMailDot(button, -5, -5);
    Node* badge = button->getChildByTag(RedDotMgr::TAG_RED_DOT);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLocalZOrder(), RedDotMgr::Z_RED_DOT);
    const engine::Rect box = badge->getBoundingBox();
    // The offsets count from the node's top right corner to the badge's: 100 - 5 = 95 across and
    // 60 - 5 = 55 up.
    EXPECT_FLOAT_EQ(box.getMaxX(), 95);
    EXPECT_FLOAT_EQ(box.getMaxY(), 55);
}

TEST_F(RedDotMgrTest, ANodeWithABadgeGetsNoSecondOneFromAnyTree) {
    Node* button = screenNode();
    tree(RedDotKind::Mail).ensure(7);
    tree(RedDotKind::Shop).ensure(2);
    dots()->addMailItemDot(7, button, 0, 0);
    dots()->addMailItemDot(7, button, 0, 0);
    dots()->addShopDot(button, 0, 0);
    int badges = 0;
    // The comparison adds 1 for a child with the badge tag and 0 for any other.
    for (Node* child : button->getChildren()) badges += child->getTag() == RedDotMgr::TAG_RED_DOT;
    EXPECT_EQ(badges, 1);
    // A refused request leaves no record, neither a second one under mail 7 nor one at the shop's
    // root.
    EXPECT_EQ(tree(RedDotKind::Mail).find(7)->dots.size(), 1u);
    EXPECT_TRUE(tree(RedDotKind::Shop).dots.empty());
}

TEST_F(RedDotMgrTest, DroppingAKeyTakesItsBadgesOffEveryLiveScreenAndOnlyThose) {
    auto* mails = saverOf<MailSaver>();
    mails->createItem(1);
    mails->createItem(2);
    dots()->checkMail();
    EXPECT_EQ(keys(tree(RedDotKind::Mail)), (std::vector<int>{1, 2}));

    Node* firstCell = screenNode();
    Node* secondCell = screenNode();
    Node* otherScreenCell = screenNode();
    Node* mailButton = screenNode();
    // Key 1 is shown on two nodes, as when two screens are open, so dropping it has to clear both.
    dots()->addMailItemDot(1, firstCell, 0, 0);
    dots()->addMailItemDot(2, secondCell, 0, 0);
    dots()->addMailItemDot(1, otherScreenCell, 0, 0);
    dots()->addMailDot(mailButton, 0, 0);

    mails->getItem(1)->setClaimed(true);
    dots()->checkMail();
    EXPECT_FALSE(badged(firstCell));
    EXPECT_FALSE(badged(otherScreenCell));
    EXPECT_TRUE(badged(secondCell));
    // The button hangs on the root, which key 2 still lights. It goes dark below, when the last
    // key is dropped.
    EXPECT_TRUE(badged(mailButton));

    mails->getItem(2)->setClaimed(true);
    dots()->checkMail();
    EXPECT_FALSE(badged(secondCell));
    EXPECT_FALSE(badged(mailButton));
    EXPECT_TRUE(keys(tree(RedDotKind::Mail)).empty());
}

TEST_F(RedDotMgrTest, ABadgeOfADestroyedScreenIsKeptUntilItsTreeDropsIt) {
    tree(RedDotKind::Mail).ensure(3);
    Node* cell = screenNode();
    dots()->addMailItemDot(3, cell, 0, 0);
    // A bare pointer adds no reference, so the count of 1 checked below is the tree's own. That
    // reference is also what keeps the pointer valid once the cell is gone.
    Node* badge = tree(RedDotKind::Mail).find(3)->dots.front().get();
    cell->removeFromParent();
    // The pool may still hold the cell after it leaves its parent. Draining it destroys the cell,
    // which is what detaches the badge.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(badge->getReferenceCount(), 1u);
    // removeRedDot takes away the badges of a key but leaves the key itself lit.
    dots()->removeRedDot(tree(RedDotKind::Mail).find(3));
    EXPECT_TRUE(tree(RedDotKind::Mail).find(3)->dots.empty());
    EXPECT_TRUE(tree(RedDotKind::Mail).has(3));
}

TEST_F(RedDotMgrTest, TheStoreCheckLightsWhatCanBeComposedAndIsIdempotent) {
    // Each row gives how many of the item one composition uses up: 3, 5, 2 and 4.
    config.load<ItemConfig>(R"([{"item_id": 1001, "compose_item": 1002, "compose_cost": 3},
                                {"item_id": 1002, "compose_item": 1003, "compose_cost": 5},
                                {"item_id": 1003, "compose_item": 1010, "compose_cost": 2},
                                {"item_id": 1010, "compose_item": 1020, "compose_cost": 4}])");
    struct Case {
        int id;
        int owned;
        bool lit;
    };
    // An item is lit once the owned count reaches its cost: 3 of 3 lights 1001 and 4 of 5 leaves
    // 1002 dark. Item 1020 has no row here and is expected lit with none owned.
    const Case cases[] = {{1001, 3, true}, {1002, 4, false}, {1003, 9, true}, {1010, 0, false}, {1020, 0, true}};
    for (const Case& c : cases) document.setMaterial(c.id, c.owned);
    Node* cell = screenNode();
    dots()->checkStore();
    dots()->addStoreItemDot(1001, cell, 0, 0);
    // The second check runs with a badge in place. Dropping and relighting the key would lose the
    // badge, and the count of 1 below shows it was kept.
    dots()->checkStore();
    for (const Case& c : cases) EXPECT_EQ(tree(RedDotKind::Store).has(c.id), c.lit) << c.id;
    EXPECT_TRUE(badged(cell));
    EXPECT_EQ(tree(RedDotKind::Store).find(1001)->dots.size(), 1u);
}

}  // namespace

namespace {

class RedDotSignTest : public RedDotMgrTest {};

TEST_F(RedDotSignTest, SignInIsLitOnlyOnALaterDayOfACorrectedClock) {
    struct Case {
        bool corrected;
        int64_t lastSign;
        bool lit;
    };
    const int64_t now = serverClock.serverTime;
    // A sign-in 86400 s ago lies on an earlier day and lights the key, one 10 s ago does not.
    // Three days on an uncorrected clock stay dark. A last time of -1 also lies before today, so
    // it is lit.
    const Case cases[] = {
        {true, now - 86400, true}, {true, now - 10, false}, {false, now - 86400 * 3, false}, {true, -1, true}};
    for (const Case& c : cases) {
        // The key is lit and badged before the check, so a dark case proves that the check removes
        // both and does not merely leave them out.
        tree(RedDotKind::Sign).ensure(0);
        Node* button = screenNode();
        dots()->addSignDot(button, 0, 0);
        serverClock.corrected = c.corrected;
        saverOf<DailySaver>()->setSignLastTime(c.lastSign);
        dots()->checkSign();
        EXPECT_EQ(tree(RedDotKind::Sign).has(0), c.lit) << c.lastSign;
        EXPECT_EQ(badged(button), c.lit) << c.lastSign;
    }
}

}  // namespace

namespace {

class RedDotAchievementTest : public RedDotMgrTest {};

TEST_F(RedDotAchievementTest, FinishedTiersBelowTheLastLevelAreLitAndTheRootGoesDarkWithTheLast) {
    config.load<AchievementConfig>(R"([{"id": 2, "exp1": "10|20|30|40|50|60|70|80|90|100|110|120|130|140|150|160"},
                                       {"id": 3, "exp1": "5|6"}])");
    auto* achievements = saverOf<AchievementSaver>();
    struct Case {
        int kind;
        int level;
        int exp;
        bool lit;
    };
    // The level picks the target from the list: kind 2 at level 0 needs 10, so 9 stays dark. Kind
    // 3 at level 1 needs its second target, 6. Level 15 is dark even with 999, although the list
    // has a sixteenth entry, and kind 3 at level 2 is past its two entries.
    const Case cases[] = {{2, 0, 10, true}, {2, 0, 9, false}, {2, 15, 999, false}, {3, 1, 6, true}, {3, 2, 99, false}};
    for (const Case& c : cases) {
        // Creating the same kind again must give back the existing record. A new one would start
        // without level 15, and the case with 999 would light.
        achievements->createItem(c.kind)->setLevel(c.level);
        achievements->createItem(c.kind)->setExp(c.exp);
        dots()->checkAchievement();
        dots()->checkAchievement();
        EXPECT_EQ(tree(RedDotKind::Achievement).has(c.kind), c.lit) << c.kind << " " << c.level << " " << c.exp;
    }
    // The loop left kind 2 at level 15 and dark, so kind 3 alone keeps the root lit, and dropping
    // it must clear the plate.
    achievements->createItem(3)->setLevel(1);
    achievements->createItem(3)->setExp(6);
    dots()->checkAchievement();
    Node* plate = screenNode();
    dots()->addAchievementDot(plate, 0, 0);
    ASSERT_TRUE(badged(plate));
    achievements->createItem(3)->setExp(0);
    dots()->checkAchievement();
    EXPECT_FALSE(badged(plate));
}

}  // namespace

namespace {

// Sets up one owned weapon, 11, with positions for types 1 and 2, and one accessory of each type.
// Row 2100 belongs to weapon 21, which the document does not own.
class RedDotWeaponTest : public RedDotMgrTest {
protected:
    void SetUp() override {
        RedDotMgrTest::SetUp();
        // Weapon rows are keyed by the item id of level 0 (weapon id x 100).
        config.load<WeaponConfig>(R"([{"weapon_id": 1100, "accessory_1": 1, "accessory_2": 2},
                                      {"weapon_id": 2100, "accessory_1": 1}])");
        config.load<WeaponStarupConfig>(R"([{"star_num": 0, "atk_growth_rate": 1}])");
        config.load<AccessoryConfig>(R"([{"accessory_id": 2001, "type": 1, "rank": 1},
                                         {"accessory_id": 2002, "type": 2, "rank": 1}])");
        // Unlocking an accessory of rank 1 takes 5 fragments, and fragments are counted as
        // materials under the accessory's id.
        config.load<AccessoryParamConfig>(R"([{"rank": 1, "unlock_fragment": 5}])");
        document.data()->createWeapon(11)->setLevel(1);
    }
};

TEST_F(RedDotWeaponTest, APositionIsLitWhileALockedAccessoryOfItsTypeCanBeUnlocked) {
    // Exactly enough for the type 1 accessory and one short for type 2, so only the first position
    // can light.
    document.setMaterial(2001, 5);
    document.setMaterial(2002, 4);
    dots()->checkWeapon();
    dots()->checkWeapon();
    RedDotTree& weapons = tree(RedDotKind::Weapon);
    // Key 0 is lit together with the weapon's own key. Below weapon 11 the keys are positions
    // counted from 0, so accessory_1 is position 0.
    EXPECT_EQ(keys(weapons), (std::vector<int>{0, 11}));
    EXPECT_EQ(keys(*weapons.find(11)), std::vector<int>{0});

    Node* plate = screenNode();
    Node* slot = screenNode();
    dots()->addWeaponRootDot(plate, 0, 0);
    dots()->addWeaponAccessoryDot(11, 0, slot, 0, 0);
    ASSERT_TRUE(badged(plate));
    ASSERT_TRUE(badged(slot));

    // Tower 21 is not owned: its position with the same type stays dark.
    EXPECT_FALSE(weapons.has(21));
    // The accessory type must not turn up as a key of its own.
    EXPECT_FALSE(weapons.has(1));

    // One fragment fewer, 4 of 5, darkens position 0. With it go weapon 11 and key 0, and so both
    // badges.
    document.setMaterial(2001, 4);
    dots()->checkWeapon();
    EXPECT_TRUE(keys(weapons).empty());
    EXPECT_FALSE(badged(slot));
    EXPECT_FALSE(badged(plate));
}

}  // namespace

namespace {

class RedDotMineTest : public RedDotMgrTest {
protected:
    void SetUp() override {
        RedDotMgrTest::SetUp();
        // The device clock reads 1000 s: mine 1 works 800 s more, mine 2 is done, mine 3 is built
        // and idle, mine 4 is locked.
        auto* mines = saverOf<MineSaver>();
        setMine(mines->createItem(1), 1, 2, 1800);
        setMine(mines->createItem(2), 1, 1, 900);
        setMine(mines->createItem(3), 1, 0, 0);
        setMine(mines->createItem(4), 0, 0, 0);
        // The mine check does nothing below this stage, so without this line the trees in these
        // tests would stay empty.
        document.data()->getMissionSaver()->setDifficultStageId(0, MineMgr::UNLOCK_STAGE);
    }
    static void setMine(MineItemSaver* mine, int level, int workers, int totalTime) {
        mine->setLevel(level);
        mine->setWorkerNum(workers);
        // Starting at 0 makes the total time the moment of finishing: 1800 is still ahead of the
        // clock at 1000, 900 is behind it.
        mine->setStartTime(0);
        mine->setTotalTime(totalTime);
    }
};

TEST_F(RedDotMineTest, FinishedMinesAndIdleBuiltMinesWhileWorkersAreFreeAreLit) {
    struct Case {
        int freeWorkers;
        bool viewed;
        std::vector<int> lit;
    };
    // Mine 2 is finished, so it is lit in each row. Mine 3 joins when a worker is free, and key 0
    // while the mines are unviewed. The last row repeats the first to show that keys lit in
    // between are dropped again.
    const Case cases[] = {{0, true, {2}}, {1, true, {2, 3}}, {0, false, {0, 2}}, {5, false, {0, 2, 3}}, {0, true, {2}}};
    for (const Case& c : cases) {
        document.setMaterial(GameConstants::MATERIAL_WORKER, c.freeWorkers);
        saverOf<MineSaver>()->setViewed(c.viewed);
        dots()->checkMine();
        dots()->checkMine();
        EXPECT_EQ(keys(tree(RedDotKind::Mine)), c.lit) << c.freeWorkers << " " << c.viewed;
    }
}

TEST_F(RedDotMineTest, BelowTheUnlockStageTheTreeIsLeftAsItWasStaleKeysIncluded) {
    saverOf<MineSaver>()->setViewed(true);
    // No check would light the locked mine 4, so this key stands for one left over from earlier.
    tree(RedDotKind::Mine).ensure(4);
    Node* cell = screenNode();
    dots()->addMineItemDot(4, cell, 0, 0);
    // One stage short, the check leaves the tree alone: it neither drops key 4 nor lights the
    // finished mine 2.
    document.data()->getMissionSaver()->setDifficultStageId(0, MineMgr::UNLOCK_STAGE - 1);
    dots()->checkMine();
    EXPECT_EQ(keys(tree(RedDotKind::Mine)), std::vector<int>{4});
    EXPECT_TRUE(badged(cell));

    document.data()->getMissionSaver()->setDifficultStageId(0, MineMgr::UNLOCK_STAGE);
    // From the unlock stage on the tree is worked out afresh, so key 4 goes with its badge and key
    // 2 appears.
    dots()->checkMine();
    EXPECT_EQ(keys(tree(RedDotKind::Mine)), std::vector<int>{2});
    EXPECT_FALSE(badged(cell));
}

TEST_F(RedDotMineTest, AClaimFreesItsWorkersAndLightsTheIdleMinesWithoutAddingBadges) {
    // Connects the managers to these trees, so that the claim below triggers the mine check
    // without a call from the test.
    ManagerHooks::setRedDots(dots());
    saverOf<MineSaver>()->setViewed(true);
    document.setMaterial(GameConstants::MATERIAL_WORKER, 0);
    dots()->checkMine();
    Node* finishedCell = screenNode();
    Node* idleCell = screenNode();
    dots()->addMineItemDot(2, finishedCell, 0, 0);
    // Key 3 is dark because no worker is free, so this request is refused and not remembered.
    dots()->addMineItemDot(3, idleCell, 0, 0);
    ASSERT_TRUE(badged(finishedCell));
    ASSERT_FALSE(badged(idleCell));

    // The claim runs the check: mine 2 stands idle with its worker back, mine 3 lights too.
    MineMgr::getInst()->claim(2, 1);
    EXPECT_EQ(document.data()->getMaterial(GameConstants::MATERIAL_WORKER), 1);
    EXPECT_EQ(keys(tree(RedDotKind::Mine)), (std::vector<int>{2, 3}));
    // Mine 2 goes from finished to idle with a free worker within one check, so its key is not
    // dropped and the badge stays.
    EXPECT_TRUE(badged(finishedCell));
    // Key 3 is lit now, but a node that was refused earlier gets its badge only by asking again.
    EXPECT_FALSE(badged(idleCell));
}

}  // namespace

namespace {

class RedDotProgressTest : public RedDotMgrTest {
protected:
    // The tests move progress by difficulty 0's stage alone; the unlock stages for the other
    // difficulties and for the combat centre are measured against it.
    void setStage(int stage) { document.data()->getMissionSaver()->setDifficultStageId(0, stage); }
};

TEST_F(RedDotProgressTest, EachDifficultyIsLitFromItsUnlockStageUntilViewed) {
    struct Step {
        int stage;
        int markViewed;  // -1 none
        std::vector<int> lit;
    };
    // A new document starts with difficulty 0 viewed.
    const Step steps[] = {{0, -1, {}}, {24, -1, {}}, {25, -1, {1}}, {49, 1, {}}, {50, -1, {2}}, {80, 2, {}}};
    // The steps share one document, so viewed marks carry over. Difficulty 1, marked at stage 49,
    // is why stage 50 lights just 2, and once 2 is marked as well, stage 80 lights nothing.
    for (const Step& s : steps) {
        setStage(s.stage);
        if (s.markViewed >= 0) document.data()->getMissionSaver()->setDifficultViewed(s.markViewed);
        dots()->checkDifficult();
        EXPECT_EQ(keys(tree(RedDotKind::Difficult)), s.lit) << s.stage;
    }
    // Returning to the stage that first lit difficulty 1 does not light it again, because its
    // viewed mark remains.
    setStage(25);
    dots()->checkDifficult();
    Node* tab = screenNode();
    dots()->addDifficultDot(tab, 1, 0, 0);
    EXPECT_FALSE(badged(tab));
}

TEST_F(RedDotProgressTest, TheCombatCentreIsLitFromItsUnlockStageUntilEnteredOnce) {
    struct Case {
        bool hasRow;
        int stage;
        bool viewed;
        bool lit;
    };
    // Without the combat-info row the centre counts as open at every stage.
    const Case cases[] = {{true, 14, false, false},
                          {true, 15, false, true},
                          {true, 40, true, false},
                          {false, 0, false, true},
                          {false, 0, true, false}};
    for (const Case& c : cases) {
        // A config fixture for each case keeps the row of one case out of the next, which the two
        // cases without a row depend on.
        test_support::ConfigFixture combat;
        if (c.hasRow) combat.load<CombatInfoConfig>(R"([{"id":1,"unlock_zone":15,"number":3}])");
        // Lit and badged in advance, so the dark cases show the check taking the key and its badge
        // away.
        tree(RedDotKind::Combat).ensure(0);
        Node* plate = screenNode();
        dots()->addCombatDot(plate, 0, 0);
        setStage(c.stage);
        document.data()->getMissionSaver()->setCombatViewed(c.viewed);
        dots()->checkCombat();
        dots()->checkCombat();
        EXPECT_EQ(keys(tree(RedDotKind::Combat)), c.lit ? std::vector<int>{0} : std::vector<int>{}) << c.stage;
        EXPECT_EQ(badged(plate), c.lit) << c.stage;
    }
}

TEST_F(RedDotProgressTest, EnergyIsLitAtItsCapAndSpendingTakesTheBadgeOff) {
    config.load<VipRankConfig>(R"([{"level":0,"energy_max":30},{"level":1,"energy_max":40}])");
    struct Case {
        int vip;
        int energy;
        bool lit;
    };
    // VIP level 7 has no row: it takes the highest row below it, level 1's cap.
    const Case cases[] = {{0, 30, true}, {0, 29, false}, {0, 31, true}, {1, 30, false},
                          {1, 40, true}, {7, 39, false}, {7, 40, true}};
    for (const Case& c : cases) {
        saverOf<PlayerSaver>()->setVipLevel(c.vip);
        document.data()->getMissionSaver()->setEnergyCount(c.energy);
        dots()->checkEnergy();
        EXPECT_EQ(tree(RedDotKind::Energy).has(0), c.lit) << c.vip << " " << c.energy;
    }

    // Until here the checks were called by hand. With the hook set, spending energy must run the
    // check itself.
    ManagerHooks::setRedDots(dots());
    saverOf<PlayerSaver>()->setVipLevel(0);
    // Exactly at the cap, so even the smallest cost takes the energy below it and must clear the
    // badge.
    document.data()->getMissionSaver()->setEnergyCount(30);
    dots()->checkEnergy();
    Node* search = screenNode();
    dots()->addEnergyDot(search, 0, 0);
    ASSERT_TRUE(badged(search));
    EXPECT_EQ(MissionManager::getInstance()->costEnergy(MissionManager::MISSION_SEARCH_COST_ENERGY), 1);
    EXPECT_FALSE(tree(RedDotKind::Energy).isLit());
    EXPECT_FALSE(badged(search));
}

TEST_F(RedDotProgressTest, InitFillsTheTreesButLeavesTheDifficultiesToTheMissionPage) {
    // No combat-info or VIP rows: the combat centre is open and energy counts as full.
    setStage(25);
    dots()->init();
    EXPECT_TRUE(tree(RedDotKind::Combat).has(0));
    EXPECT_TRUE(tree(RedDotKind::Energy).has(0));
    EXPECT_TRUE(tree(RedDotKind::Mine).has(0));
    // Stage 25 is enough to light difficulty 1, so a dark tree here shows that init skipped that
    // check; the explicit call below then lights it.
    EXPECT_FALSE(tree(RedDotKind::Difficult).isLit());
    dots()->checkDifficult();
    EXPECT_EQ(keys(tree(RedDotKind::Difficult)), std::vector<int>{1});
}

}  // namespace

namespace {

class RedDotEventsTest : public RedDotMgrTest {
protected:
    void SetUp() override {
        RedDotMgrTest::SetUp();
        ManagerHooks::setRedDots(dots());
        // Offers, cards and the free draw go by the server clock, and the tests switch this flag
        // off to see what happens offline.
        serverClock.corrected = true;
        now = serverClock.serverTime;
        config.load<EventWeeklyMissionConfig>(R"([
          {"week":1,"mission_type":1,"num":"1|2|3|4|5|6|7","reward":"901|902|903|904|905|906|907"},
          {"week":1,"mission_type":2,"num":"10|20|30|40|50|60|70","reward":"911|912|913|914|915|916|917"}])");
        // Stage 3 offers gift pack 201 only (202 from stage 10, 204 from stage 4).
        document.data()->getMissionSaver()->setDifficultStageId(0, 3);
        for (int id : {103, 201, 202, 203, 204, 205}) GameEventMgr::getInstance()->resetPopupEvent(id);
    }
    ShopSaver* shop() { return saverOf<ShopSaver>(); }
    // The server time the tests reckon from. A test that moves the clock has to keep the two in
    // step itself.
    int64_t now = 0;
};

TEST_F(RedDotEventsTest, OffersWeeklyDaysAndTheFreeDrawLightTheirKeysAndGoDarkWhenDone) {
    // A new week starts and counts today's login: day 0's login target of 1 is reached.
    dots()->checkGameEvents();
    RedDotTree& events = tree(RedDotKind::GameEvent);
    // Three sources light up at once: the free draw under 102, the gift pack under 201 and the
    // weekly login missions under 301.
    EXPECT_EQ(keys(events), (std::vector<int>{102, 201, 301}));
    // Below 301 the keys are days counted from 0. One login meets day 0's target of 1 but not day
    // 1's target of 2, and the second mission type starts at 10.
    EXPECT_EQ(keys(*events.find(301)), std::vector<int>{0});
    // The offer shows from the second after its start.
    serverClock.serverTime = now += 60;

    Node* eventsButton = screenNode();
    Node* giftTab = screenNode();
    Node* dayTab = screenNode();
    Node* drawButton = screenNode();
    dots()->addGameEventDot(eventsButton, 0, 0);
    dots()->addGameEventItemDot(201, giftTab, 0, 0);
    dots()->addGameEventWeeklyItemDot(301, 0, dayTab, 0, 0);
    dots()->addGameEventItemDot(102, drawButton, 0, 0);
    // Nothing has changed since the badges were added, so this check must keep the keys and leave
    // a single badge on record for 201.
    dots()->checkGameEvents();
    EXPECT_EQ(keys(events), (std::vector<int>{102, 201, 301}));
    EXPECT_EQ(events.find(201)->dots.size(), 1u);

    // The claim runs the check itself: the last claimable day takes key 301 with it.
    EXPECT_EQ(GameEventMgr::getInstance()->claimWeeklyMissionReward(GameEventMgr::WEEKLY_LOGIN_DAYS, 0), 0);
    EXPECT_EQ(keys(events), (std::vector<int>{102, 201}));
    EXPECT_FALSE(badged(dayTab));

    // Viewing the offer is enough to drop key 201. The button for the whole tree keeps its badge,
    // as the free draw is still lit.
    shop()->createGiftpackLocal(0)->setViewed(true);
    dots()->checkGameEvents();
    EXPECT_EQ(keys(events), std::vector<int>{102});
    EXPECT_FALSE(badged(giftTab));
    EXPECT_TRUE(badged(eventsButton));

    // Offline the free draw keeps its state, whatever the time.
    saverOf<GameEventSaver>()->setLastSlotTime(now);
    serverClock.corrected = false;
    dots()->checkGameEvents();
    EXPECT_EQ(keys(events), std::vector<int>{102});

    // With the clock corrected, the same saved time takes effect. Key 102 was the last one lit, so
    // the root's badge goes as well.
    serverClock.corrected = true;
    dots()->checkGameEvents();
    EXPECT_TRUE(keys(events).empty());
    EXPECT_FALSE(badged(drawButton));
    EXPECT_FALSE(badged(eventsButton));

    // The draw falls due by time alone; the key lights at the next check.
    serverClock.serverTime = now + GameEventMgr::SLOT_FREE_CD;
    // Time passing changes no tree by itself; the key stays dark until a check runs.
    EXPECT_FALSE(events.has(102));
    dots()->checkGameEvents();
    EXPECT_TRUE(events.has(102));
}

TEST_F(RedDotEventsTest, CardsAreLitWhileOneCanBeClaimedOnACorrectedClock) {
    struct Case {
        bool corrected;
        int monthDays;
        int64_t monthClaim;
        bool forever;
        int64_t foreverClaim;
        bool lit;
    };
    const int64_t day = 86400;
    // A card lights the key if it was last claimed on an earlier day. The 5-day month card last
    // claimed 6 days ago has run out, while the forever card has no such limit. Either card is
    // enough, as the row with a freshly claimed month card shows, and an uncorrected clock keeps
    // both dark.
    const Case cases[] = {
        {true, 0, 0, false, 0, false},
        {true, 10, now - day, false, 0, true},
        {true, 10, now - 10, false, 0, false},
        {true, 5, now - 6 * day, false, 0, false},
        {true, 0, 0, true, now - day, true},
        {true, 0, 0, true, now - 10, false},
        {true, 10, now - 10, true, now - 2 * day, true},
        {false, 10, now - day, true, now - day, false},
    };
    for (const Case& c : cases) {
        serverClock.corrected = c.corrected;
        // Both cards are written in full each time, so no case inherits a card from the one
        // before.
        shop()->setMonthCardDays(c.monthDays);
        shop()->setMonthCardClaimTime(c.monthClaim);
        shop()->setForeverCard(c.forever);
        shop()->setForeverCardClaimTime(c.foreverClaim);
        dots()->checkGameEvents();
        EXPECT_EQ(tree(RedDotKind::GameEvent).has(101), c.lit)
            << c.corrected << " " << c.monthDays << " " << c.forever << " " << (now - c.foreverClaim);
    }
}

TEST_F(RedDotEventsTest, TheShopIsLitWhileAStoredGiftPackIsUnviewed) {
    config.load<ShopGiftpackConfig>(R"([
      {"id":1,"start_lv":1,"end_lv":10,"vip_lv":0,"max_num":3,"recover_hour":8,"price":100,"type":11},
      {"id":2,"start_lv":5,"end_lv":10,"vip_lv":0,"max_num":1,"recover_hour":0,"price":500,"type":12}])");
    RedDotTree& shopTree = tree(RedDotKind::Shop);
    // Only pack 1 is offered at honour level 1; it gets its record, unviewed, with its stock.
    dots()->checkShop();
    // Key 2 is the gift pack tab of the shop, not a pack id: here pack 1 lights it.
    EXPECT_EQ(keys(shopTree), std::vector<int>{2});
    ASSERT_EQ(shop()->getGiftpacks().size(), 1u);
    // The new record takes its stock from max_num, which is 3 for pack 1.
    EXPECT_EQ(shop()->getGiftpack(1)->getNum(), 3);

    Node* shopButton = screenNode();
    Node* giftTab = screenNode();
    dots()->addShopDot(shopButton, 0, 0);
    dots()->addShopTabDot(2, giftTab, 0, 0);
    // Pack 1 already has a record, so this marks the stored one as viewed. It is the only pack,
    // and both badges go with the key.
    shop()->createGiftpack(1)->setViewed(true);
    dots()->checkShop();
    EXPECT_TRUE(keys(shopTree).empty());
    EXPECT_FALSE(badged(shopButton));
    EXPECT_FALSE(badged(giftTab));

    // A rank-up offers pack 2; a stored pack no longer offered still counts while unviewed.
    saverOf<PlayerSaver>()->setHonorLevel(5);
    dots()->checkShop();
    EXPECT_EQ(keys(shopTree), std::vector<int>{2});
    shop()->createGiftpack(2)->setViewed(true);
    // Pack 9 has no config row and packs 1 and 2 are viewed, so this record alone keeps the tab
    // lit.
    shop()->createGiftpack(9)->setViewed(false);
    dots()->checkShop();
    EXPECT_EQ(keys(shopTree), std::vector<int>{2});
}

}  // namespace
