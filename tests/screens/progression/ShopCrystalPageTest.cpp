// The crystal page and the recharge popup: the offers in order, their badges and bonus, prices
// from the store, and a purchase that waits for its delivery.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "config/items/ShopPurchaseConfigItem.h"
#include "document/ShopSaver.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "screens/progression/RechargeItem.h"
#include "screens/progression/RechargePopup.h"
#include "screens/progression/ShopCrystalItem.h"
#include "screens/progression/ShopCrystalPage.h"
#include "screens/progression/ShopOfferPrice.h"
#include "tests/screens/progression/ShopTestKit.h"

namespace {

using engine::Size;

std::string buttonText(HighlightButton* button) {
    auto* label = dynamic_cast<LabelEx*>(button->getNormalImage()->getChildByTag(HighlightButton::TEXT_TAG));
    return label != nullptr ? label->getString() : "<none>";
}

class ShopCrystalPageTest : public shop_test::ShopScreenTest {
protected:
    // Builds a new page on each call and leaves earlier ones attached, so a test can compare a
    // page made before a change with one made after it. The one frame lets the page settle before
    // its cells are read.
    ShopCrystalPage* page() {
        ShopCrystalPage* made = ShopCrystalPage::createWithSize(Size(1150, 640));
        EXPECT_NE(made, nullptr);
        uiLayer->addChild(made);
        frames(1);
        return made;
    }
    // The cast is unchecked: it relies on the crystal page filling its list with ShopCrystalItem
    // cells and nothing else.
    static ShopCrystalItem* cell(ShopCrystalPage* page, size_t i) {
        return static_cast<ShopCrystalItem*>(page->getCells().at(i).get());
    }
    std::vector<int> ids(ShopCrystalPage* p) {
        std::vector<int> found;
        for (size_t i = 0; i < p->getCells().size(); ++i) found.push_back(cell(p, i)->getRow()->getConfigId());
        return found;
    }
    // Sends only the event that tells the screens to refresh. It grants nothing, so a test calls
    // the ShopMgr purchase method or changes the saver first, then this.
    static void deliver() { GameDataMgr::updateEvent(EventDef::Item_PurchaseSuccess, nullptr); }
};

TEST_F(ShopCrystalPageTest, CardsComeFirstAndAnOwnedForeverCardIsNotOffered) {
    ShopCrystalPage* first = page();
    // The table lists its rows as 1, 2, 7, 8, 9. The page puts type 3 (row 8) first, then type 2
    // (row 7), then the type 1 packs in table order.
    EXPECT_EQ(ids(first), (std::vector<int>{8, 7, 1, 2, 9}));
    EXPECT_FLOAT_EQ(first->getTableView()->getViewSize().width, 1090);
    // Changes the saver without sending an event, so the new page on the next line reads the
    // ownership from the document while it is being built.
    saverOf<ShopSaver>()->setForeverCard(true);
    EXPECT_EQ(ids(page()), (std::vector<int>{7, 1, 2, 9}));
    // The page built before keeps the card, its button off.
    deliver();
    EXPECT_FALSE(cell(first, 0)->getBuyButton()->isEnabled());
}

TEST_F(ShopCrystalPageTest, BadgesAndBonusFollowTheFirstPurchaseAndTheDiscount) {
    // The bonus is what comes on top of the pack's own crystals. Pack 1: 100 x (3 - 1) = 200 on
    // the first purchase, later 100 x 20% = 20. Pack 2 gets both at once: 280 x (2 - 1) + 280 x
    // 20% = 280 + 56 = 336.
    const struct {
        const char* what;
        int configId;
        int bought;
        bool discountOn;
        bool firstBadge;
        bool discountBadge;
        std::string bonus;  // "" hidden or empty; otherwise followed by the text of EXTRA
    } cases[] = {
        {"triple, never bought", 1, 0, false, true, false, "+200 "},
        {"triple, bought, discount 20", 1, 1, true, false, true, "+20 "},
        {"triple, bought, no discount", 1, 1, false, false, false, ""},
        {"double, never bought, discount 20", 2, 0, true, true, true, "+336 "},
        {"factor 1: no badge, no bonus", 9, 0, false, false, false, ""},
    };
    for (const auto& c : cases) {
        discount.on = c.discountOn;
        // Set even in the rows where the discount is off, because the label is expected to read
        // "20%" in every row; only the badge's visibility follows the switch.
        discount.extra = 20;
        // The saver is shared by all rows and the loop below can only raise the purchase count, so
        // the rows of one pack must go from fewer purchases to more.
        ShopSaver* shop = saverOf<ShopSaver>();
        while (shop->getPurchaseTimes(c.configId) < c.bought) shop->addPurchaseTimes(c.configId);
        ShopCrystalItem* item = ShopCrystalItem::create(ShopPurchaseConfig::getConfig()->getItemByConfigId(c.configId));
        ASSERT_NE(item, nullptr) << c.what;
        // A pack with factor 1 may have no badge object at all, so a null badge and a hidden one
        // both count as not shown.
        EXPECT_EQ(item->getFirstBadge() != nullptr && item->getFirstBadge()->isVisible(), c.firstBadge) << c.what;
        EXPECT_EQ(item->getDiscountBadge()->isVisible(), c.discountBadge) << c.what;
        EXPECT_EQ(item->getDiscountLabel()->getString(), "20%") << c.what;
        // A hidden label counts as empty whatever text it still holds, so the check is about what
        // the player sees.
        const std::string shown = item->getBonusLabel()->isVisible() ? item->getBonusLabel()->getString() : "";
        const std::string extra = StringManager::getInstance()->getString(TextDefine::EXTRA);
        EXPECT_EQ(shown, c.bonus.empty() ? "" : c.bonus + extra) << c.what;
    }
}

TEST_F(ShopCrystalPageTest, PricesAreTheStoresNotTheTables) {
    ShopCrystalPage* p = page();
    // The forever card's row says 19.99; the store charges 24.99.
    EXPECT_EQ(buttonText(cell(p, 0)->getBuyButton()), "$ 24.99");
    EXPECT_EQ(buttonText(cell(p, 1)->getBuyButton()), "$ 4.99");
    EXPECT_EQ(buttonText(cell(p, 2)->getBuyButton()), "$ 1.99");
    // Pack 9 has no store product: no price and nothing to tap.
    EXPECT_EQ(buttonText(cell(p, 4)->getBuyButton()), "");
    EXPECT_FALSE(cell(p, 4)->getBuyButton()->isEnabled());
    // Trailing zeros are dropped along with a bare decimal point: 1000 cents give "10" and 250
    // give "2.5", while 99 keeps its leading zero as "0.99".
    for (auto [cents, text] : {std::pair{199, "1.99"}, {1000, "10"}, {250, "2.5"}, {99, "0.99"}, {2499, "24.99"}})
        EXPECT_EQ(ShopOfferPrice::dollars(cents), text);
}

TEST_F(ShopCrystalPageTest, ASecondTapWaitsForTheStoresAnswer) {
    ShopCrystalPage* p = page();
    ShopCrystalItem* pack = cell(p, 2);
    // Fixes which pack sits at index 2, since the store call and the delivery below name pack 1 by
    // its id.
    ASSERT_EQ(pack->getBuyButton()->getName(), "buy_crystal_1");
    tap(centreOf(pack->getBuyButton()));
    frames(1);
    EXPECT_EQ(hooks.callsStartingWith("buy crystal").size(), 1u) << "the tap starts the purchase";
    tap(centreOf(pack->getBuyButton()));
    // Calls the handler directly, past the disabled button, to show that the purchase itself is
    // refused while one is pending and not just the tap.
    pack->onBuy();
    EXPECT_EQ(hooks.callsStartingWith("buy crystal"), (std::vector<std::string>{"buy crystal 0 1 200"}));
    EXPECT_FALSE(pack->getBuyButton()->isEnabled());

    // Delivered: the goods, the badge gone, the button back.
    EXPECT_EQ(ShopMgr::getInstance()->onCrystalPurchased(1, -1, -1), (ItemAmounts{{100, 300}}));
    // The 300 crystals granted above are pack 1's 100 times its first-purchase factor of 3. The
    // event follows the grant so that the cell refreshes from a document that already counts the
    // purchase.
    deliver();
    EXPECT_TRUE(pack->getBuyButton()->isEnabled());
    EXPECT_FALSE(pack->getFirstBadge()->isVisible());

    // A cell out of view when the delivery comes shows it when it is back.
    pack->onBuy();
    // Holds a reference of the test's own, so the cell outlives its removal from the tree whatever
    // the page keeps.
    engine::RefPtr<ShopCrystalItem> held(pack);
    // Taken before the removal, because a detached node no longer has a parent to ask.
    engine::Node* container = pack->getParent();
    pack->removeFromParent();
    ShopMgr::getInstance()->onCrystalPurchased(1, -1, -1);
    deliver();
    // No event and no frame follow, so the cell has to reread the purchase state as it enters the
    // tree again.
    container->addChild(pack);
    EXPECT_TRUE(pack->getBuyButton()->isEnabled());

    // Never answered (cancelled): the button comes back when the wait is given up.
    pack->onBuy();
    EXPECT_FALSE(pack->getBuyButton()->isEnabled());
    // Runs half a second past the pending limit, so the wait has certainly expired.
    seconds(ShopMgr::PENDING_PURCHASE_MS / 1000.0f + 0.5f, 0.5f);
    EXPECT_TRUE(pack->getBuyButton()->isEnabled());
    pack->onBuy();
    // Four calls got through: the first tap, the purchase delivered out of view, the one never
    // answered and this last one. The two repeats made during the first wait are not among them.
    EXPECT_EQ(hooks.callsStartingWith("buy crystal").size(), 4u);
}

TEST_F(ShopCrystalPageTest, TheRechargePopupListsTheOffersAndFollowsADeliveredCard) {
    auto* popup = RechargePopup::create();
    ASSERT_NE(popup, nullptr);
    PopupMgr::getInstance()->addPopup(popup, true);
    frames(2);
    std::vector<int> shown;
    for (const auto& item : popup->getItems()) shown.push_back(item->getRow()->getConfigId());
    // The same order as on the crystal page, so index 0 is the forever card and index 1 the month
    // card in the checks below.
    EXPECT_EQ(shown, (std::vector<int>{8, 7, 1, 2, 9}));
    EXPECT_FLOAT_EQ(popup->getContentSize().width, 1034);
    RechargeItem* forever = popup->getItems()[0].get();
    EXPECT_EQ(buttonText(forever->getBuyButton()), "$ 24.99");
    EXPECT_EQ(buttonText(popup->getItems()[2]->getBuyButton()), "$ 1.99");
    // Four to a row: the fifth tile starts the second row under the first.
    const auto& items = popup->getItems();
    EXPECT_FLOAT_EQ(items[4]->getPosition().x, items[0]->getPosition().x);
    // The y axis points up, so a lower row has the smaller y.
    EXPECT_LT(items[4]->getPosition().y, items[0]->getPosition().y);

    forever->onBuy();
    EXPECT_FALSE(forever->getBuyButton()->isEnabled()) << "waits for the store";
    // A repeat while the first purchase is pending; the count below stays at one.
    forever->onBuy();
    EXPECT_EQ(hooks.callsStartingWith("buy forever card").size(), 1u);
    ShopMgr::getInstance()->onPurchasedForeverCard();
    deliver();
    // Unlike a crystal pack, the card stays off after its delivery, because it is now owned. The
    // caption changes from the price to the purchased text.
    EXPECT_FALSE(forever->getBuyButton()->isEnabled());
    EXPECT_EQ(buttonText(forever->getBuyButton()), StringManager::getInstance()->getString(TextDefine::PURCHASED));

    // The month card counts today while its crystals are unclaimed.
    saverOf<ShopSaver>()->setMonthCardDays(0);
    EXPECT_LE(RechargeItem::monthCardDaysLeft(), 0);
    RechargeItem* month = popup->getItems()[1].get();
    // Refreshes the tile directly, since changing the saver sends no event.
    month->onCheckStatus();
    EXPECT_FALSE(month->getDaysLabel()->isVisible());
}

}  // namespace
