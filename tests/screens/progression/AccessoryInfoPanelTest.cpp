// The accessory information panel: the buttons each kind of item offers, equipping through the
// document's answers, wearing skins through the skin manager, and the store offers of skins and
// accessories with the store's prices and one purchase per product.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/SoundsConst.h"
#include "base/util/EventDef.h"
#include "engine/core/Menu.h"
#include "platform/IAPHelper.h"
#include "screens/progression/AccessoryInfoPanel.h"
#include "screens/progression/AccessoryListPanel.h"
#include "screens/progression/AccessoryUnlockNode.h"
#include "screens/progression/SkinPreview.h"
#include "tests/screens/progression/ResearchTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "ui/GameMessageBox.h"
#include "ui/PriceNode.h"

namespace {

using research_test::ResearchTest;

// Opens the information panel for a slot of weapon 11 and checks its buttons and what they do to
// the saved state. The panel takes its input from UIDataCache, so openOn() fills the cache,
// creates the panel and calls updateType(); choose() then picks a grid item and calls updateId().
// The tests press buttons by calling their handlers, and follow the results through the weapon,
// the accessory, the popups and the purchases still waiting for the store.
constexpr int AIM = 1;
constexpr int RANK1 = 2011;
constexpr int RANK2 = 2012;
constexpr int SKINS_OF_11 = 411;

class AccessoryInfoPanelTest : public ResearchTest {
protected:
    void SetUp() override {
        ResearchTest::SetUp();
        go(SceneManager::HOME);
        // Weapon 11 starts with skin 4100 both owned and worn, so the tests on skins begin from a
        // valid state and 4101 is still to be had.
        saverOf<AccessorySaver>()->setSkin(4100);
        weapon(11)->setSkin(4100);
        weapon(11)->setLevel(1);
    }
    // The panel opened on slot `slot` of weapon 11 holding `equipped` (0: empty).
    engine::RefPtr<AccessoryInfoPanel> openOn(int type, int equipped, int slot = 0) {
        // All four values must be in the cache before the panel is created and updateType() runs.
        // The returned RefPtr keeps the panel alive after removeFromParent().
        UIDataCache* cache = UIDataCache::getInstance();
        cache->setWeaponId(11);
        cache->setEquipAccessoryType(type);
        cache->setEquipAccessoryId(equipped);
        cache->setWeaponAccessoryIndex(slot);
        engine::RefPtr<AccessoryInfoPanel> panel(engine::createAutoreleased<AccessoryInfoPanel>());
        EXPECT_TRUE(panel);
        scenes()->getRunningScene()->addChild(panel.get());
        panel->updateType();
        return panel;
    }
    // Chooses an item of the grid as a tap would.
    static void choose(AccessoryInfoPanel* panel, int id) {
        // Setting the selection alone does not refresh the panel; updateId() has to follow.
        panel->getCardGrid()->setSelectedId(id);
        panel->updateId();
    }
    // Null when no popup is open and also when the top one is of another kind.
    static GameMessageBox* topBox() { return dynamic_cast<GameMessageBox*>(PopupMgr::getInstance()->getTopPopup()); }
};

TEST_F(AccessoryInfoPanelTest, ButtonsByKindOfItem) {
    // A level above 0 makes an item owned, level 0 leaves it locked. That alone separates the
    // upgrade button of RANK1 from the unlock box of RANK2.
    accessory(RANK1)->setLevel(2);
    accessory(RANK2)->setLevel(0);
    accessory(3001)->setLevel(0);
    struct Case {
        const char* name;
        int type, equipped, chosen;
        bool equip, upgrade, unlock, store, preview;
    };
    const Case cases[] = {
        {"owned accessory", AIM, 0, RANK1, true, true, false, false, false},
        {"locked accessory", AIM, 0, RANK2, false, false, true, false, false},
        {"locked cube", 99, 3001, 3001, false, false, true, false, false},
        {"owned skin", SKINS_OF_11, 4100, 4100, true, false, false, false, true},
        {"skin not owned", SKINS_OF_11, 4100, 4101, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = openOn(c.type, c.equipped);
        // In cube mode nothing is picked from the grid; the panel shows the cube passed as
        // `equipped`, and the row's `chosen` is not used.
        if (!panel->isCubeMode()) choose(panel.get(), c.chosen);
        EXPECT_EQ(panel->getEquipNode()->isVisible(), c.equip);
        EXPECT_EQ(panel->getResearchNode()->isVisible(), c.upgrade);
        EXPECT_EQ(panel->getUnlockBox()->isVisible(), c.unlock);
        EXPECT_EQ(panel->getStoreButton()->isVisible(), c.store);
        EXPECT_EQ(panel->getPreviewButton()->isVisible(), c.preview);
        panel->removeFromParent();
    }
    // The same cube as in the table, now at level 1: the upgrade takes the place of the unlock
    // box.
    accessory(3001)->setLevel(1);
    auto cube = openOn(99, 3001);
    EXPECT_TRUE(cube->getResearchNode()->isVisible()) << "an unlocked cube upgrades";
    EXPECT_FALSE(cube->getEquipNode()->isVisible()) << "a cube is never equipped here";
}

TEST_F(AccessoryInfoPanelTest, EquipAnswers) {
    accessory(RANK1)->setLevel(1);
    struct Case {
        const char* name;
        int wornBy;  // weapon holding the accessory first (0: none)
        bool confirm;
        int onWeapon11;  // accessory on slot 0 of weapon 11 afterwards
        bool asked;
    };
    // The numbers in the names are the document's answers: 0 for equipped, 1 for already on this
    // weapon, 2 for worn by another weapon, which is the one that opens a question.
    const Case cases[] = {
        {"free: equipped at once (0)", 0, false, RANK1, false},
        {"already on this weapon (1)", 11, false, RANK1, false},
        {"on another weapon, cancelled (2)", 12, false, 0, true},
        {"on another weapon, confirmed (2)", 12, true, RANK1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Who wears what is kept on both sides, in the weapon's slots and in the accessory. Both
        // are cleared, or a row would start with the wearer left by the row before.
        for (int id : {11, 12})
            for (int slot = 0; slot < 4; ++slot) weapon(id)->equipAccessory(slot, 0);
        accessory(RANK1)->setEquippedWeaponId(0);
        if (c.wornBy != 0) {
            // Put on through the document, not by setters, so the weapon and the accessory agree.
            // Any answer but 0 stops the test, as the row would start from the wrong state.
            ASSERT_EQ(game()->equipAccessory(RANK1, c.wornBy, 0, true), 0);
        }
        auto panel = openOn(AIM, c.wornBy == 11 ? RANK1 : 0);
        choose(panel.get(), RANK1);
        frames(10);
        // Counted after the panel has settled, so the one extra sound belongs to onEquip(). It is
        // expected in every row, also where a question opens.
        const int sounds = effectsPlayed(SoundsConst::BUTTON_PHYSICS);
        panel->onEquip();
        EXPECT_EQ(effectsPlayed(SoundsConst::BUTTON_PHYSICS), sounds + 1);
        GameMessageBox* box = topBox();
        EXPECT_EQ(box != nullptr, c.asked);
        if (box != nullptr) {
            // The box gets frames to come in before it is answered and again afterwards to finish.
            frames(30);
            c.confirm ? box->onOK() : box->onCancel();
            frames(30);
        }
        // For the rows that ask: cancelled leaves 0 on weapon 11 and RANK1 on 12; confirmed gives
        // RANK1 to 11 and 0 to 12. The accessory is never on both.
        EXPECT_EQ(weapon(11)->getEquippedAccessory(0), c.onWeapon11);
        if (c.asked) {
            EXPECT_EQ(weapon(12)->getEquippedAccessory(0), c.confirm ? 0 : RANK1);
        }
        if (c.onWeapon11 == RANK1) {
            EXPECT_EQ(panel->getEquipId(), RANK1) << "the slot now holds the choice";
        }
        // An old box left open would be found by topBox() in the next row and taken for a new
        // question.
        PopupMgr::getInstance()->clear();
        panel->removeFromParent();
    }
}

TEST_F(AccessoryInfoPanelTest, AnAccessoryAboveTheWeaponsRankAsksForAnEvolution) {
    accessory(2014)->setLevel(1);  // rank 4; the first form of weapon 11 takes rank 1 and 2
    auto panel = openOn(AIM, 0);
    choose(panel.get(), 2014);
    frames(10);
    const int sounds = effectsPlayed(SoundsConst::BUTTON_PHYSICS);
    // The accessory is owned at level 1 and the slot is empty, so only its rank can stand in the
    // way.
    panel->onEquip();
    ASSERT_NE(topBox(), nullptr);
    EXPECT_EQ(effectsPlayed(SoundsConst::BUTTON_PHYSICS), sounds) << "no sound with the evolve message";
    EXPECT_EQ(weapon(11)->getEquippedAccessory(0), 0);
}

TEST_F(AccessoryInfoPanelTest, WearingASkinIsCheckedSavedAndMovesTheMark) {
    auto panel = openOn(SKINS_OF_11, 4100, 5);
    // Records from before the first attempt: the refused skin must send no event, so the single
    // one counted later comes from the accepted skin.
    test_support::EventRecorder events({EventDef::UI_updateWeapon});
    choose(panel.get(), 4101);
    panel->onEquip();  // not owned: nothing is worn
    EXPECT_EQ(weapon(11)->getSkin(), 4100);
    EXPECT_TRUE(events.events.empty());

    // Ownership is the only thing changed before the same steps are repeated, now with success.
    saverOf<AccessorySaver>()->setSkin(4101);
    choose(panel.get(), 4101);
    panel->onEquip();
    EXPECT_EQ(weapon(11)->getSkin(), 4101);
    EXPECT_EQ(events.events.size(), 1u);
    AccessoryItem* card = panel->getCardGrid()->getCard(1);
    // Makes sure that the second card really is 4101 before its mark is read, so a change in the
    // grid's order fails here and not as a wrong mark.
    ASSERT_EQ(card->getItemId(), 4101);
    EXPECT_TRUE(card->getEquippedMark()->isVisible());
}

TEST_F(AccessoryInfoPanelTest, SkinStoreOnlyForStorePricesWithTheStoresPriceAndOnePurchaseAtATime) {
    saverOf<AccessorySaver>()->setSkin(4200);
    auto panel = openOn(SKINS_OF_11, 4100, 5);
    choose(panel.get(), 4101);  // price class 5
    ASSERT_TRUE(panel->getStoreButton()->isVisible());
    // The price is asked from the store helper, then pinned to "$4.99" and compared with the
    // button's caption.
    const std::string price =
        PriceNode::priceText(IAPHelper::getInstance()->getItemPrice("quorvanti_skin_499"), PRICE_MONEY);
    EXPECT_EQ(price, "$4.99");
    auto* caption = dynamic_cast<LabelEx*>(panel->getStoreButton()->getChildByTag(HighlightButton::TEXT_TAG));
    if (caption != nullptr) {
        EXPECT_EQ(caption->getString(), price);
    }

    panel->onSkinUnlock();
    EXPECT_TRUE(ScreenPurchases::isPending("quorvanti_skin_499"));
    EXPECT_FALSE(panel->getStoreButton()->isEnabled()) << "the button waits for the store";
    // While the product is pending, a second start is refused through the return value alone; the
    // FAIL in the callback shows that it must not be called.
    EXPECT_FALSE(ScreenPurchases::start("quorvanti_skin_499", nullptr, [] { FAIL(); }));

    // The store's answer delivers the skin; the product is free again and the panel reloads.
    IAPHelper::getInstance()->verifyPurchase("quorvanti_skin_499", IAPHelper::makePayload(4101), "order-1", 499);
    EXPECT_TRUE(saverOf<AccessorySaver>()->isSkin(4101));
    EXPECT_FALSE(ScreenPurchases::isPending("quorvanti_skin_499"));
    EXPECT_FALSE(panel->getStoreButton()->isVisible());

    // The argument is a price class, not a skin id: 0 and 7 are not sold through the store, 10 is,
    // and so is the 5 of skin 4101 above.
    EXPECT_FALSE(AccessoryInfoPanel::isSkinOnSale(0));
    EXPECT_FALSE(AccessoryInfoPanel::isSkinOnSale(7));
    EXPECT_TRUE(AccessoryInfoPanel::isSkinOnSale(10));
}

TEST_F(AccessoryInfoPanelTest, ThePreviewShowsTheSkinsModel) {
    auto panel = openOn(SKINS_OF_11, 4100, 5);
    // SetUp gives the player only 4100, so this also shows that a skin can be previewed before it
    // is owned.
    choose(panel.get(), 4102);
    panel->onPreview();
    auto* preview = dynamic_cast<SkinPreview*>(PopupMgr::getInstance()->getTopPopup());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getSkinId(), 4102);
    // The path is worked out from the skin id alone, without an open preview: 4102 leads to
    // picture 113 and the default 4100 to 110.
    EXPECT_EQ(SkinPreview::picturePath(4102), "images/ui/icons/weapons/weapon_show_113.png");
    EXPECT_EQ(SkinPreview::picturePath(4100), "images/ui/icons/weapons/weapon_show_110.png")
        << "a default skin shows the weapon's own model";
}

}  // namespace
