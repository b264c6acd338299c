#include <gtest/gtest.h>

#include <vector>

#include "config/AccessoryConfig.h"
#include "config/AccessoryParamConfig.h"
#include "config/AchievementConfig.h"
#include "config/ItemConfig.h"
#include "config/WeaponConfig.h"
#include "config/WeaponStarupConfig.h"
#include "document/AchievementSaver.h"
#include "document/DailySaver.h"
#include "document/MailSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/ManagerDocs.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/RedDotMgr.h"

namespace {

using engine::Node;

class RedDotMgrTest : public ui_test::UiTest {
protected:
    void TearDown() override {
        dots()->reset();
        UiTest::TearDown();
    }
    static RedDotMgr* dots() { return RedDotMgr::getInstance(); }
    static RedDotTree& tree(RedDotKind kind) { return dots()->getTree(kind); }
    Node* screenNode() {
        Node* node = Node::create();
        node->setContentSize(engine::Size(100, 60));
        uiLayer->addChild(node);
        return node;
    }
    static bool badged(Node* node) { return node->getChildByTag(RedDotMgr::TAG_RED_DOT) != nullptr; }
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
    EXPECT_FALSE(tree(RedDotKind::Mail).has(7));

    tree(RedDotKind::Weapon).ensure(11);
    dots()->addWeaponAccessoryDot(11, 2, button, 0, 0);
    EXPECT_FALSE(badged(button));
    EXPECT_FALSE(tree(RedDotKind::Weapon).find(11)->has(2));

    tree(RedDotKind::Mail).ensure(7);
    dots()->addMailDot(button, -5, -5);
    Node* badge = button->getChildByTag(RedDotMgr::TAG_RED_DOT);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLocalZOrder(), RedDotMgr::Z_RED_DOT);
    const engine::Rect box = badge->getBoundingBox();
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
    for (Node* child : button->getChildren()) badges += child->getTag() == RedDotMgr::TAG_RED_DOT;
    EXPECT_EQ(badges, 1);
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
    dots()->addMailItemDot(1, firstCell, 0, 0);
    dots()->addMailItemDot(2, secondCell, 0, 0);
    dots()->addMailItemDot(1, otherScreenCell, 0, 0);
    dots()->addMailDot(mailButton, 0, 0);

    mails->getItem(1)->setClaimed(true);
    dots()->checkMail();
    EXPECT_FALSE(badged(firstCell));
    EXPECT_FALSE(badged(otherScreenCell));
    EXPECT_TRUE(badged(secondCell));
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
    Node* badge = tree(RedDotKind::Mail).find(3)->dots.front().get();
    cell->removeFromParent();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(badge->getReferenceCount(), 1u);
    dots()->removeRedDot(tree(RedDotKind::Mail).find(3));
    EXPECT_TRUE(tree(RedDotKind::Mail).find(3)->dots.empty());
    EXPECT_TRUE(tree(RedDotKind::Mail).has(3));
}

TEST_F(RedDotMgrTest, TheStoreCheckLightsWhatCanBeComposedAndIsIdempotent) {
    config.load<ItemConfig>(R"([{"item_id": 1001, "compose_item": 1002, "compose_cost": 3},
                                {"item_id": 1002, "compose_item": 1003, "compose_cost": 5},
                                {"item_id": 1003, "compose_item": 1010, "compose_cost": 2},
                                {"item_id": 1010, "compose_item": 1020, "compose_cost": 4}])");
    struct Case {
        int id;
        int owned;
        bool lit;
    };
    const Case cases[] = {{1001, 3, true}, {1002, 4, false}, {1003, 9, true}, {1010, 0, false}, {1020, 0, true}};
    for (const Case& c : cases) document.setMaterial(c.id, c.owned);
    Node* cell = screenNode();
    dots()->checkStore();
    dots()->addStoreItemDot(1001, cell, 0, 0);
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
    const Case cases[] = {
        {true, now - 86400, true}, {true, now - 10, false}, {false, now - 86400 * 3, false}, {true, -1, true}};
    for (const Case& c : cases) {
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
    const Case cases[] = {{2, 0, 10, true}, {2, 0, 9, false}, {2, 15, 999, false}, {3, 1, 6, true}, {3, 2, 99, false}};
    for (const Case& c : cases) {
        achievements->getItem(c.kind)->setLevel(c.level);
        achievements->getItem(c.kind)->setExp(c.exp);
        dots()->checkAchievement();
        dots()->checkAchievement();
        EXPECT_EQ(tree(RedDotKind::Achievement).has(c.kind), c.lit) << c.kind << " " << c.level << " " << c.exp;
    }
    achievements->getItem(3)->setLevel(1);
    achievements->getItem(3)->setExp(6);
    dots()->checkAchievement();
    Node* plate = screenNode();
    dots()->addAchievementDot(plate, 0, 0);
    ASSERT_TRUE(badged(plate));
    achievements->getItem(3)->setExp(0);
    dots()->checkAchievement();
    EXPECT_FALSE(badged(plate));
}

}  // namespace

namespace {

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
        config.load<AccessoryParamConfig>(R"([{"rank": 1, "unlock_fragment": 5}])");
        document.data()->getWeapon(11)->setLevel(1);
    }
};

TEST_F(RedDotWeaponTest, APositionIsLitWhileALockedAccessoryOfItsTypeCanBeUnlocked) {
    document.setMaterial(2001, 5);
    document.setMaterial(2002, 4);
    dots()->checkWeapon();
    dots()->checkWeapon();
    RedDotTree& weapons = tree(RedDotKind::Weapon);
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
    EXPECT_FALSE(weapons.has(1));

    document.setMaterial(2001, 4);
    dots()->checkWeapon();
    EXPECT_TRUE(keys(weapons).empty());
    EXPECT_FALSE(badged(slot));
    EXPECT_FALSE(badged(plate));
}

}  // namespace
