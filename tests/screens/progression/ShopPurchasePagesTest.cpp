// The material buy popup, the exchange page and the gift-pack page: each purchase is one shop
// call, and the page shows what it answered.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/util/EventDef.h"
#include "config/ShopExchangeConfig.h"
#include "config/ShopGiftpackConfig.h"
#include "config/ShopItemConfig.h"
#include "document/GiftpackSaver.h"
#include "document/ShopSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/ManagerDocs.h"
#include "screens/progression/ShopBuyItemPopup.h"
#include "screens/progression/ShopExchangeItem.h"
#include "screens/progression/ShopExchangePage.h"
#include "screens/progression/ShopPackItem.h"
#include "screens/progression/ShopPackPage.h"
#include "tests/screens/progression/ShopTestKit.h"
#include "ui/MineSlider.h"
#include "ui/PriceNode.h"

namespace {

using engine::Size;
using shop_test::CRYSTAL;

class ShopPurchasePagesTest : public shop_test::ShopScreenTest {};

TEST_F(ShopPurchasePagesTest, TheBuyPopupPaysExactlyTheTotalOrOpensTheRecharge) {
    // At 25 crystals apiece, the four pieces chosen below cost exactly 100, the amount the cases
    // are built around.
    config.load<ShopItemConfig>(R"([{"id":4,"item_type":1010,"price":25}])");
    // Exactly the total, more than the total, and one crystal short of it.
    const struct {
        int crystals;
        bool bought;
    } cases[] = {{100, true}, {130, true}, {99, false}};
    for (const auto& c : cases) {
        // All rounds share one document, so both balances and the list of created popups are set
        // again before each purchase.
        document.setMaterial(CRYSTAL, c.crystals);
        document.setMaterial(1010, 0);
        factory.created.clear();
        ShopBuyItemPopup* popup = ShopBuyItemPopup::create(4);
        ASSERT_NE(popup, nullptr);
        PopupMgr::getInstance()->addPopup(popup, false);
        frames(1);
        // The slider's value is used as the quantity itself here: 4 gives 4 pieces and a total of
        // 4 x 25 = 100.
        popup->getSlider()->changePercent(4);
        EXPECT_EQ(popup->getTotal(), 100);
        // The price turns red as soon as the total exceeds the crystals held, before any attempt
        // to buy.
        const bool red = popup->getPriceNode()->getLabel()->getColor() == engine::Color3B(255, 0, 0);
        EXPECT_EQ(red, !c.bought) << c.crystals;
        // Counted with the buy popup already added, so the check after the purchase measures just
        // what the purchase adds.
        const size_t shown = popups();
        popup->onBuy();
        if (c.bought) {
            EXPECT_EQ(crystals(), c.crystals - 100);
            EXPECT_EQ(document.data()->getMaterial(1010), 4);
            EXPECT_EQ(popups(), shown + 1) << "the reward popup";
            EXPECT_EQ(popup->getCount(), 1) << "back at one";
            EXPECT_TRUE(factory.created.empty());
        } else {
            // A refused purchase takes no crystals and gives no goods; the one effect seen is the
            // request for the recharge popup.
            EXPECT_EQ(crystals(), 99);
            EXPECT_EQ(document.data()->getMaterial(1010), 0);
            EXPECT_EQ(factory.created, (std::vector<std::string>{"recharge"}));
        }
        // Empties the popup manager and detaches this round's popup, so the next round starts
        // without leftovers.
        PopupMgr::getInstance()->clear();
        popup->removeFromParent();
    }
    // The quantity stays within 1 to 100.
    ShopBuyItemPopup* popup = ShopBuyItemPopup::create(4);
    // Values outside the range are pulled to its nearest end: 0 becomes 1 and 500 becomes 100.
    popup->getSlider()->changePercent(0);
    EXPECT_EQ(popup->getCount(), 1);
    popup->getSlider()->changePercent(500);
    EXPECT_EQ(popup->getCount(), 100);
    // The table loaded above has no row 99, and creation then gives null instead of an empty
    // popup.
    EXPECT_EQ(ShopBuyItemPopup::create(99), nullptr);
}

TEST_F(ShopPurchasePagesTest, TheExchangeGoesThroughTheShopWithItsCooldown) {
    // Its first pair names no material: the shop's own check passes it by.
    config.load<ShopExchangeConfig>(R"([
        {"accessory_id":2011,"weapon":0,"fragment_num":5,"item1":0,"num1":20,"item2":101,"num2":500},
        {"accessory_id":2012,"weapon":2,"fragment_num":3,"item1":1230,"num1":40}])");
    // 200 more than the 500 the first offer costs, so one exchange succeeds and leaves too little
    // for a second.
    document.setMaterial(101, 700);
    document.data()->createWeapon(11)->setLevel(1);
    ShopExchangePage* page = ShopExchangePage::createWithSize(Size(1150, 600));
    ASSERT_NE(page, nullptr);
    uiLayer->addChild(page);
    frames(1);
    ASSERT_EQ(page->getCells().size(), 1u) << "weapon 11's tab: the kind-0 offer";
    auto* offer = static_cast<ShopExchangeItem*>(page->getCells()[0].get());
    // The pair with item 0 gets no cost cell, which leaves the 500 of material 101 at index 0.
    EXPECT_EQ(offer->getCostCells().size(), 1u);
    EXPECT_EQ(offer->getExchangeButton()->getName(), "exchange_2011");
    offer->onBuy();
    EXPECT_EQ(document.data()->getMaterial(2011), 5);
    EXPECT_EQ(document.data()->getMaterial(101), 200);
    EXPECT_EQ(popups(), 1u);
    // Cooling down: nothing changes, whatever is held; the cost left short shows red.
    EXPECT_EQ(offer->getCostCells()[0]->getCountLabel()->getColor(), engine::Color3B(255, 0, 0));
    // Takes the shortage away, so the cooldown is the one reason left for refusing the next
    // exchange.
    document.setMaterial(101, 5000);
    // Comparing the whole document as text catches any change, not just one in the materials named
    // here.
    const std::string before = document.text();
    offer->onBuy();
    EXPECT_EQ(document.text(), before);
    EXPECT_GT(offer->getLeftTime(), 0);
    // Played once in the whole test: the refused exchange makes the sound, the successful one did
    // not.
    EXPECT_EQ(effectsPlayed("sounds/ui/error.mp3"), 1);

    const struct {
        float width;
        int columns;
        int spacing;
    } grids[] = {{1150, 3, 61}, {1400, 4, 38}};
    // The wider page fits a fourth column and closes the spacing from 61 to 38. Both functions are
    // static, so no page has to be built for this.
    for (const auto& g : grids) {
        EXPECT_EQ(ShopExchangePage::columnsFor(g.width), g.columns) << g.width;
        EXPECT_EQ(ShopExchangePage::spacingFor(g.width), g.spacing) << g.width;
    }
}

// Fixture with two packs that differ in how they run out: pack 1 can be bought once and never
// refills, pack 2 three times with an 8-hour refill.
class ShopPackPageTest : public shop_test::ShopScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it prepares the fixtures that the table below is
        // loaded into.
        ShopScreenTest::SetUp();
        config.load<ShopGiftpackConfig>(R"([
            {"id":1,"start_lv":0,"end_lv":99,"vip_lv":0,"max_num":1,"recover_hour":0,"price":100,"item1":1001,"num1":2},
            {"id":2,"start_lv":0,"end_lv":99,"vip_lv":0,"max_num":3,"recover_hour":8,"price":50,"item1":1002,"num1":1}])");
    }
    // Includes one frame after the page is attached. The last test needs the state before that
    // frame, so it builds its second page by hand.
    ShopPackPage* open() {
        ShopPackPage* page = ShopPackPage::createWithSize(Size(1150, 600));
        EXPECT_NE(page, nullptr);
        uiLayer->addChild(page);
        frames(1);
        return page;
    }
    static ShopPackItem* cell(ShopPackPage* page, size_t i) {
        return static_cast<ShopPackItem*>(page->getCells().at(i).get());
    }
};

TEST_F(ShopPackPageTest, AOnceOnlyPackLeavesThePageAfterItsPurchaseReturns) {
    document.setMaterial(CRYSTAL, 100);  // exactly the price
    ShopPackPage* page = open();
    ASSERT_EQ(page->getCells().size(), 2u);
    // Showing the page is enough to mark both packs as viewed; nothing has been tapped yet.
    for (int id : {1, 2}) EXPECT_TRUE(saverOf<ShopSaver>()->getGiftpack(id)->getViewed()) << id;
    EXPECT_NE(document.savedText().find("\"view\""), std::string::npos) << "saved seen";
    // The rebuild drops this cell from the page, so the test keeps its own reference to it.
    engine::RefPtr<ShopPackItem> bought(cell(page, 0));
    tap(centreOf(bought->getBuyButton()));
    frames(1);
    EXPECT_EQ(crystals(), 0);
    EXPECT_EQ(document.data()->getMaterial(1001), 2);
    EXPECT_EQ(popups(), 1u) << "the pack's contents";
    frames(1);
    // The page replaces its cells a frame after the purchase, not within it, so the cell whose
    // button was tapped is still there while its handler runs. Pack 1 has used its single purchase
    // and only pack 2 remains.
    ASSERT_EQ(page->getCells().size(), 1u) << "rebuilt on the next frame";
    EXPECT_EQ(cell(page, 0)->getRow()->getConfigId(), 2);
}

TEST_F(ShopPackPageTest, ShortCrystalsSwitchToTheCrystalPageAndTheCountdownNeverGoesBelowZero) {
    // One crystal short of pack 2's price of 50.
    document.setMaterial(CRYSTAL, 49);
    ShopPackPage* page = open();
    // The recorder has to exist before the purchase is tried, as it can only catch events sent
    // while it listens.
    test_support::EventRecorder events({EventDef::UI_lackCrystal});
    cell(page, 1)->onBuy();
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(popups(), 0u) << "no reward for a refused purchase";

    document.setMaterial(CRYSTAL, 50);
    cell(page, 1)->onBuy();
    EXPECT_EQ(popups(), 1u);
    // One of the three purchases is used, and a count below the maximum starts the 8-hour
    // countdown checked next.
    EXPECT_EQ(cell(page, 1)->getBuysLeftLabel()->getString(), "2 / 3");
    frames(1);
    EXPECT_TRUE(cell(page, 1)->getCountdownLabel()->isVisible());
    EXPECT_EQ(cell(page, 1)->getCountdownLabel()->getString(), "08:00:00");
    // The refill time has passed but the page has not refilled yet: 0, not a negative time.
    saverOf<ShopSaver>()->createGiftpack(2)->setUpdateTime(saverOf<ShopSaver>()->createGiftpack(2)->getUpdateTime() -
                                                           9 * 3600);
    // The update time was moved back 9 hours against an 8-hour refill, so the plain difference
    // would be about minus one hour.
    EXPECT_EQ(cell(page, 1)->getRefillLeft(), 0);
    // The refill is applied as frames run, after which the count is full and the countdown hides.
    frames(2);
    EXPECT_EQ(cell(page, 1)->getBuysLeftLabel()->getString(), "3 / 3");
    EXPECT_FALSE(cell(page, 1)->getCountdownLabel()->isVisible());
}

// A fresh cell shows what every later frame shows: the count and, while short, the countdown.
TEST_F(ShopPackPageTest, ARefillingPackOfOneShowsItsCountdownFromTheStart) {
    // Replaces the two packs from the set-up. This one also allows a single purchase, but it
    // refills, so its cell must stay on the page when it is sold out.
    config.load<ShopGiftpackConfig>(R"([
        {"id":3,"start_lv":0,"end_lv":99,"vip_lv":0,"max_num":1,"recover_hour":8,"price":50,"item1":1002,"num1":1}])");
    document.setMaterial(CRYSTAL, 50);
    ShopPackPage* page = open();
    ASSERT_EQ(page->getCells().size(), 1u);
    EXPECT_EQ(cell(page, 0)->getBuysLeftLabel()->getString(), "1 / 1");
    EXPECT_FALSE(cell(page, 0)->getCountdownLabel()->isVisible());
    tap(centreOf(cell(page, 0)->getBuyButton()));
    frames(1);
    // Proves that the tap bought the pack; without that the second page would have no countdown to
    // show.
    ASSERT_EQ(crystals(), 0);
    page->removeFromParent();
    page = ShopPackPage::createWithSize(Size(1150, 600));  // built again, before its first frame
    ASSERT_NE(page, nullptr);
    uiLayer->addChild(page);
    // No frame has run since the page was attached, so the values below must come from building
    // the cell and not from its per-frame update.
    ShopPackItem* rebuilt = cell(page, 0);
    EXPECT_EQ(rebuilt->getBuysLeftLabel()->getString(), "0 / 1");
    EXPECT_TRUE(rebuilt->getCountdownLabel()->isVisible());
    EXPECT_EQ(rebuilt->getCountdownLabel()->getString(), "08:00:00");
    // The first update must agree with what the cell showed when it was built, or the countdown
    // would flicker.
    frames(1);
    EXPECT_TRUE(rebuilt->getCountdownLabel()->isVisible());
}

}  // namespace
