// The card and gift-pack pages: the store's prices, the card claims, and one store purchase per
// product until the store answers.

#include <gtest/gtest.h>

#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/ScreenPurchases.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/ShopSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"
#include "managers/ManagerDocs.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "platform/IAPHelper.h"
#include "screens/home/EventCardPage.h"
#include "screens/home/EventGiftpackPage.h"
#include "screens/home/EventPriceText.h"
#include "tests/screens/home/HomeScreensTestKit.h"

namespace home_test {
namespace {

// Shows single pages on the equipment scene's layer, without the events scene. Pending purchases
// are static and would outlive a test, so they are cleared before and after each one.
class EventPurchaseTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ScreenPurchases::clear();
        go(SceneManager::EQUIP);
    }
    void TearDown() override {
        ScreenPurchases::clear();
        ScreenTest::TearDown();
    }
    // Puts the page on the running scene and lets one frame pass. A null page is recorded as a
    // failure and handed back, so callers assert before using it.
    template <class Page>
    Page* show(Page* page) {
        EXPECT_NE(page, nullptr);
        if (page != nullptr) scene()->getUILayer()->addChild(page);
        frames(1);
        return page;
    }
    // The text a button shows.
    static std::string text(engine::Node* button) {
        // The button's children are its looks, each of which may carry a label under the text tag.
        // The first label found counts; a button without one gives an empty string.
        for (engine::Node* look : button->getChildren())
            if (auto* label = dynamic_cast<LabelEx*>(look->getChildByTag(HighlightButton::TEXT_TAG)))
                return label->getString();
        return "";
    }
    static ShopSaver* shop() { return saverOf<ShopSaver>(); }
};

TEST_F(EventPurchaseTest, PricesAreTheStoresInDollarsAndCents) {
    const struct {
        int cents;
        // Whole dollars and two digits of cents: 499 gives 4 and 99, while 5 gives 0 and 05, where
        // the leading zero matters.
        const char* shown;
    } cases[] = {{499, "$ 4.99"}, {2499, "$ 24.99"}, {10000, "$ 100.00"}, {0, "$ 0.00"}, {5, "$ 0.05"}};
    for (const auto& c : cases) EXPECT_EQ(EventPriceText::fromCents(c.cents), c.shown);

    auto* cards = show(engine::createAutoreleased<EventCardPage>());
    ASSERT_NE(cards, nullptr);
    IAPHelper* store = IAPHelper::getInstance();
    EXPECT_EQ(text(cards->getMonthBuyButton()),
              EventPriceText::fromCents(store->getItemPrice(IAPHelper::MONTH_CARD_ID)));
    EXPECT_EQ(text(cards->getForeverBuyButton()),
              EventPriceText::fromCents(store->getItemPrice(IAPHelper::FOREVER_CARD_ID)));
    auto* weapons = show(EventGiftpackPage::create(201));
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->getPriceLabel()->getString(),
              EventPriceText::fromCents(store->getItemPrice(store->getGiftpackId(201))));
    // The struck price comes from the local pack table, which counts from 0, while the page and
    // the store go by the event id 201.
    EXPECT_EQ(weapons->getOrgPriceLabel()->getString(),
              EventPriceText::fromCents(ShopMgr::getInstance()->getLocalGiftpackOrgPrice(0)));
}

TEST_F(EventPurchaseTest, TheMonthCardShowsItsDaysLeftAndClaimsOnceADay) {
    const std::string remain = " " + StringManager::getInstance()->getString(TextDefine::DAYS_REMAIN);
    auto* cards = show(engine::createAutoreleased<EventCardPage>());
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->getMonthBuyButton()->isVisible());
    EXPECT_FALSE(cards->getMonthClaimButton()->isVisible());
    EXPECT_EQ(cards->getDaysLabel()->getString(), "");

    shop()->setMonthCardDays(5);
    // Claimed exactly one day (86400 seconds) ago, so today's claim is open.
    shop()->setMonthCardClaimTime(NOW - 86400);
    // The savers do not redraw the page. It refreshes on this event, or through checkStatus, which
    // the later steps call directly.
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::UI_CardUpdate);
    EXPECT_FALSE(cards->getMonthBuyButton()->isVisible());
    ASSERT_TRUE(cards->getMonthClaimButton()->isVisible());
    EXPECT_TRUE(cards->getMonthClaimButton()->isEnabled());
    EXPECT_EQ(cards->getDaysLabel()->getString(), "5" + remain);
    // Only the difference is compared, so the amount the player starts with does not matter.
    const int crystals = material(100);
    ASSERT_TRUE(tap(cards, "claim_month_card"));
    EXPECT_EQ(material(100) - crystals, ShopMgr::MONTH_CARD_CRYSTAL);
    EXPECT_FALSE(cards->getMonthClaimButton()->isEnabled());
    // The claim uses up a day at once: 5 becomes 4.
    EXPECT_EQ(cards->getDaysLabel()->getString(), "4" + remain);
    // Calls the handler directly, past the disabled button, to show that the claim itself refuses
    // a second time on the same day.
    cards->onClaimMonthCard();  // refused: nothing more
    EXPECT_EQ(material(100) - crystals, ShopMgr::MONTH_CARD_CRYSTAL);

    // Days run out: the buy button returns.
    shop()->setMonthCardClaimTime(NOW - 86400 * 6);
    cards->checkStatus();
    EXPECT_TRUE(cards->getMonthBuyButton()->isVisible());
    // A card bought before the first sync is owned: no second one is offered, none is claimable.
    shop()->setMonthCardsUndated(1);
    cards->checkStatus();
    EXPECT_FALSE(cards->getMonthBuyButton()->isVisible());
    ASSERT_TRUE(cards->getMonthClaimButton()->isVisible());
    EXPECT_FALSE(cards->getMonthClaimButton()->isEnabled());
    // Cleared again so that the undated card plays no part in the forever card's check.
    shop()->setMonthCardsUndated(0);
    // A forever card hides its buy button for good.
    shop()->setForeverCard(true);
    cards->checkStatus();
    EXPECT_FALSE(cards->getForeverBuyButton()->isVisible());
    EXPECT_TRUE(cards->getForeverClaimButton()->isVisible());
}

// A second tap while the store has not answered buys nothing more, also from another page of the
// same offer (the start-up popup's and the events scene's).
TEST_F(EventPurchaseTest, OnePurchasePerProductUntilTheStoreAnswers) {
    // Counts how often the purchase callback really runs. The three calls below give 2, because
    // the repeated product_a is refused without calling it.
    int started = 0;
    auto start = [&] { ++started; };
    EXPECT_TRUE(ScreenPurchases::start("product_a", nullptr, start));
    EXPECT_FALSE(ScreenPurchases::start("product_a", nullptr, start));
    EXPECT_TRUE(ScreenPurchases::start("product_b", nullptr, start));
    EXPECT_EQ(started, 2);
    // Either event ends the wait: a delivered purchase, or the return to the foreground, after
    // which the player may try again.
    for (const char* answer : {EventDef::Item_PurchaseSuccess, EventDef::SYS_ENTER_FOREGROUND}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(ScreenPurchases::isPending("product_a"));
        engine::EventDispatcher::getInstance().dispatchCustom(answer);
        EXPECT_FALSE(ScreenPurchases::isPending("product_a"));
        // Also leaves product_a pending for the next round, whose first assertion relies on it.
        EXPECT_TRUE(ScreenPurchases::start("product_a", nullptr, start));
    }

    // The loop ends with product_a and its callback still pending; the pages below start from an
    // empty list.
    ScreenPurchases::clear();
    auto* cards = show(engine::createAutoreleased<EventCardPage>());
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(tap(cards, "buy_month_card"));
    EXPECT_TRUE(ScreenPurchases::isPending(IAPHelper::MONTH_CARD_ID));
    EXPECT_FALSE(ScreenPurchases::isPending(IAPHelper::FOREVER_CARD_ID));
    // The tap on the page and a direct start share the product id as their key, so the second one
    // is refused.
    EXPECT_FALSE(ScreenPurchases::start(IAPHelper::MONTH_CARD_ID, nullptr, start));

    auto* inPopup = show(EventGiftpackPage::create(201));
    // Two separate pages of one offer. They have the same purchase key, so a purchase begun on one
    // blocks the other.
    auto* inScene = show(EventGiftpackPage::create(201));
    ASSERT_NE(inPopup, nullptr);
    ASSERT_NE(inScene, nullptr);
    inPopup->onPurchase();
    EXPECT_TRUE(ScreenPurchases::isPending(inScene->getPurchaseKey()));
    EXPECT_FALSE(ScreenPurchases::start(inScene->getPurchaseKey(), nullptr, start));
}

TEST_F(EventPurchaseTest, OnlyATapOnTheShownPriceAreaBuys) {
    auto* pack = show(EventGiftpackPage::create(204));
    ASSERT_NE(pack, nullptr);
    pack->setPosition(0, 0);
    // The two points differ only in x, 10 units to either side of where the price area begins.
    const engine::Vec2 inArea(EventGiftpackPage::PRICE_AREA_X + 10, 10);
    const engine::Vec2 outside(EventGiftpackPage::PRICE_AREA_X - 10, 10);
    engine::Touch away(1, pack->convertToWorldSpace(outside));
    EXPECT_FALSE(pack->onTouchBegan(&away, nullptr));
    EXPECT_FALSE(ScreenPurchases::isPending(pack->getPurchaseKey()));
    // Hides the layer and not the page, so the page has to look at its ancestors and not just at
    // its own flag.
    scene()->getUILayer()->setVisible(false);
    engine::Touch hidden(2, pack->convertToWorldSpace(inArea));
    EXPECT_FALSE(pack->onTouchBegan(&hidden, nullptr)) << "an ancestor is hidden";
    scene()->getUILayer()->setVisible(true);
    // The same point as the refused touch. The purchase already starts when the touch begins,
    // without waiting for its end.
    engine::Touch price(3, pack->convertToWorldSpace(inArea));
    EXPECT_TRUE(pack->onTouchBegan(&price, nullptr));
    EXPECT_TRUE(ScreenPurchases::isPending(pack->getPurchaseKey()));
    // No time left: the label stays empty.
    frames(2);
    EXPECT_EQ(pack->getTimeLabel()->getString(), "");
}

}  // namespace
}  // namespace home_test
