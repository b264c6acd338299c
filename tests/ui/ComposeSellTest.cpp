/*
 * Opens the compose and sell popups on a material count in the test document, moves the slider,
 * runs the action and checks the goods, the rewards shown by the host and the popup's own state.
 * The sign of a recipe's cost sets the direction: a positive cost uses that many pieces for one
 * result, and a negative one turns one piece into that many. The document and the popup must start
 * from the same count, which open() takes care of.
 */
#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/SoundsConst.h"
#include "config/ItemConfig.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ComposePopup.h"
#include "ui/MineSlider.h"
#include "ui/PriceNode.h"
#include "ui/RedDotMgr.h"
#include "ui/SellPopup.h"

namespace {

using engine::RefPtr;

class ComposeSellTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // One row per rule: 1001 needs three pieces for one 1002, 1005 splits into five 1001, 1006
        // has a cost of 0 and so no usable recipe, and 1007 can only be sold.
        config.load<ItemConfig>(R"([{"item_id": 1001, "compose_item": 1002, "compose_cost": 3},
                                    {"item_id": 1005, "compose_item": 1001, "compose_cost": -5},
                                    {"item_id": 1006, "compose_item": 1001, "compose_cost": 0},
                                    {"item_id": 1007, "sell_price": 25}])");
    }
    void TearDown() override {
        // The red dots live in a singleton and would carry over into the next test.
        RedDotMgr::getInstance()->reset();
        UiTest::TearDown();
    }
    template <class Popup>
    RefPtr<Popup> open(int id, int owned) {
        document.setMaterial(id, owned);
        // The RefPtr keeps the popup alive after PopupMgr lets go of it, so a test can still read
        // its state.
        RefPtr<Popup> popup(Popup::create(id, owned));
        PopupMgr::getInstance()->addPopup(popup.get(), false);
        frames(1);
        return popup;
    }
    int owned(int id) const { return document.data()->getMaterial(id); }
    test_support::DocumentFixture document;
    test_support::ConfigFixture config;
};

TEST_F(ComposeSellTest, CompositionSnapsTheSliderToWholeRecipes) {
    RefPtr<ComposePopup> popup = open<ComposePopup>(1001, 10);
    // Ten pieces make three whole recipes of three, so the slider ends at 9 and the tenth piece
    // cannot be chosen.
    EXPECT_EQ(popup->getSlider()->getMaxPercent(), 9);
    struct Case {
        int dragged;
        int snapped;
        int result;
    };
    // A drag goes up to the next multiple of three, but not past 9: 4 becomes 6 and gives two
    // results, while 10 falls back to 9 and gives three.
    for (const Case& c : {Case{4, 6, 2}, Case{8, 9, 3}, Case{3, 3, 1}, Case{10, 9, 3}}) {
        popup->getSlider()->changePercent(c.dragged);
        EXPECT_EQ(popup->getSlider()->getPercent(), c.snapped) << c.dragged;
        EXPECT_EQ(popup->getChosen(), c.snapped) << c.dragged;
        EXPECT_EQ(popup->getResult(), c.result) << c.dragged;
    }
    // The last case left nine pieces chosen, so one of the ten remains and three 1002 are made.
    popup->onCompose();
    EXPECT_EQ(owned(1001), 1);
    EXPECT_EQ(owned(1002), 3);
    ASSERT_EQ(host.rewards.size(), 1u);
    EXPECT_EQ(host.rewards[0], (ItemAmounts{{1002, 3}}));
    EXPECT_EQ(popup->getSlider()->getPercent(), 0);
    EXPECT_EQ(popup->getOwned(), 1);
    EXPECT_FALSE(document.savedText().empty());
}

TEST_F(ComposeSellTest, DecompositionGivesMinusCostPiecesPerPiece) {
    RefPtr<ComposePopup> popup = open<ComposePopup>(1005, 4);
    // Each piece can be split alone, so the slider reaches all four. Two pieces at a cost of -5
    // give 2 * 5 = 10.
    EXPECT_EQ(popup->getSlider()->getMaxPercent(), 4);
    popup->getSlider()->changePercent(2);
    EXPECT_EQ(popup->getResult(), 10);
    popup->onCompose();
    EXPECT_EQ(owned(1005), 2);
    EXPECT_EQ(owned(1001), 10);
}

TEST_F(ComposeSellTest, NoActionGivesGoodsUpForNothing) {
    struct Case {
        int id;
        int owned;
        int slider;
    };
    // Too few for one recipe; a cost of 0; a material without an item row.
    for (const Case& c : {Case{1001, 2, 2}, Case{1006, 5, 3}, Case{1099, 5, 3}}) {
        RefPtr<ComposePopup> popup = open<ComposePopup>(c.id, c.owned);
        popup->getSlider()->changePercent(c.slider);
        EXPECT_FALSE(popup->getActionButton()->isEnabled()) << c.id;
        // Called directly although the button is disabled: onCompose() has to refuse by itself and
        // not rely on the button.
        popup->onCompose();
        EXPECT_EQ(owned(c.id), c.owned) << c.id;
        EXPECT_TRUE(host.rewards.empty()) << c.id;
        PopupMgr::getInstance()->clear();
    }
}

TEST_F(ComposeSellTest, SellingPaysThePriceShowsTheCoinsAndStaysOpen) {
    RefPtr<SellPopup> popup = open<SellPopup>(1007, 6);
    popup->onSell();  // nothing chosen
    EXPECT_EQ(owned(1007), 6);
    popup->getSlider()->changePercent(4);
    // Four pieces at a price of 25 make 100, paid in material 101.
    EXPECT_EQ(popup->getTotal(), 100);
    popup->onSell();
    EXPECT_EQ(owned(1007), 2);
    EXPECT_EQ(owned(101), 100);
    ASSERT_EQ(host.rewards.size(), 1u);
    EXPECT_EQ(host.rewards[0], (ItemAmounts{{101, 100}}));
    EXPECT_EQ(popup->getOwned(), 2);
    // The slider's range follows the remaining goods, so a second sale cannot offer more than is
    // owned.
    EXPECT_EQ(popup->getSlider()->getMaxPercent(), 2);
    EXPECT_EQ(effectsPlayed(SoundsConst::BUTTON_BUY), 1);

    popup->getSlider()->changePercent(2);
    popup->onSell();
    EXPECT_EQ(popup->getOwned(), 0);
    EXPECT_EQ(popup->getSlider()->getMaxPercent(), 0);
    // Even with nothing left to sell, the popup stays on its layer.
    EXPECT_EQ(popup->getParent(), host.popupLayer);
}

}  // namespace
