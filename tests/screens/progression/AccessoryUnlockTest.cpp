// Unlocking an accessory: with enough fragments at once, without them through the store at the
// store's price of the rank's product, one purchase per product until the store answers.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/util/EventDef.h"
#include "platform/IAPHelper.h"
#include "screens/progression/AccessoryUnlockNode.h"
#include "tests/screens/progression/ResearchTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "ui/GameMessageBox.h"
#include "ui/PriceNode.h"

namespace {

using research_test::ResearchTest;

// Exercises the unlock box on the home scene: loadData fills it for one accessory, and onUnlock
// then either spends fragments or raises a message box with the store's offer. Confirming the
// offer starts a purchase that ScreenPurchases tracks by product. The cases follow that path to
// its ends: the unlock at once, the price by rank, the store's answer, and the ways a waiting
// purchase is freed. Levels, fragments, popups and pending products are shared state, so a test
// sets what it depends on before it acts.
constexpr int RANK1 = 2011;  // 10 fragments unlock it
constexpr int RANK3 = 2013;

class AccessoryUnlockTest : public ResearchTest {
protected:
    void SetUp() override {
        ResearchTest::SetUp();
        go(SceneManager::HOME);
        // Held by a RefPtr because an autoreleased node would otherwise live only as long as the
        // scene keeps it.
        box = engine::createAutoreleased<AccessoryUnlockNode>();
        ASSERT_TRUE(box);
        scenes()->getRunningScene()->addChild(box.get());
    }
    // Null when no popup is up or the top one is of another kind.
    static GameMessageBox* offer() { return dynamic_cast<GameMessageBox*>(PopupMgr::getInstance()->getTopPopup()); }
    engine::RefPtr<AccessoryUnlockNode> box;
};

TEST_F(AccessoryUnlockTest, UnlocksWithFragmentsOrOffersTheStore) {
    struct Case {
        const char* name;
        int held;
        bool unlocked, offered;
        const char* count;
        engine::Color3B colour;
    };
    // The count reads needed/held. With 10 needed, 4 held gives "10/4" in red and the offer, while
    // 10 held is the boundary that already unlocks.
    const Case cases[] = {
        {"short of fragments", 4, false, true, "10/4", engine::Color3B(255, 0, 0)},
        {"exactly enough", 10, true, false, "10/10", engine::Color3B(255, 255, 236)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one box and one accessory, so level and fragments are set anew, and
        // before loadData, which builds the count text from them.
        accessory(RANK1)->setLevel(0);
        setMaterial(RANK1, c.held);
        test_support::EventRecorder events({EventDef::UI_updateAccessory});
        box->loadData(RANK1);
        EXPECT_EQ(box->getCountLabel()->getString(), c.count);
        EXPECT_EQ(box->getCountLabel()->getColor(), c.colour);
        box->onUnlock();
        EXPECT_EQ(accessory(RANK1)->getLevel() > 0, c.unlocked);
        EXPECT_EQ(game()->getMaterial(RANK1), c.unlocked ? 0 : c.held) << "fragments spent only by the unlock";
        EXPECT_EQ(events.events.size(), c.unlocked ? 1u : 0u);
        EXPECT_EQ(offer() != nullptr, c.offered);
        // The first case leaves its offer on top; without this the second would find it and fail,
        // as it expects none.
        PopupMgr::getInstance()->clear();
    }
}

TEST_F(AccessoryUnlockTest, TheOfferShowsTheStoresPriceOfTheRanksProduct) {
    struct Case {
        int accessoryId;
        int tier;
        const char* product;
    };
    // The tier does not follow the last digit alone: 2011 and 2012 share tier 0, 2013 is tier 1
    // and 2014 tier 2, yet 3001, which also ends in 1, is tier 2.
    const Case cases[] = {{RANK1, 0, "quorvanti_accessory_199"},
                          {2012, 0, "quorvanti_accessory_199"},
                          {RANK3, 1, "quorvanti_accessory_499"},
                          {2014, 2, "quorvanti_accessory_999"},
                          {3001, 2, "quorvanti_accessory_999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accessoryId);
        EXPECT_EQ(AccessoryUnlockNode::purchaseTier(c.accessoryId), c.tier);
        EXPECT_EQ(AccessoryUnlockNode::productId(c.tier), c.product);
        EXPECT_EQ(AccessoryUnlockNode::priceText(c.tier),
                  PriceNode::priceText(IAPHelper::getInstance()->getItemPrice(c.product), PRICE_MONEY));
    }
    // The loop compares two computed texts, which could agree and both be wrong; this fixed text
    // pins the result for tier 1.
    EXPECT_EQ(AccessoryUnlockNode::priceText(1), "$4.99");
}

TEST_F(AccessoryUnlockTest, OnePurchaseUntilTheStoreAnswersAndTheAnswerUnlocks) {
    accessory(RANK1)->setLevel(0);
    // With no fragments at all, onUnlock can only take the way through the store.
    setMaterial(RANK1, 0);
    box->loadData(RANK1);
    box->onUnlock();
    GameMessageBox* first = offer();
    ASSERT_NE(first, nullptr);
    frames(30);
    first->onOK();
    frames(30);
    EXPECT_TRUE(ScreenPurchases::isPending("quorvanti_accessory_199"));
    EXPECT_FALSE(box->getUnlockNode()->isEnabled());

    // The old popup is cleared so that one found after the next onUnlock must be a new offer.
    PopupMgr::getInstance()->clear();
    box->onUnlock();
    EXPECT_EQ(offer(), nullptr) << "no second offer while the first purchase waits";

    // The store's answer is delivered by hand. Its payload is built from the accessory's id, which
    // ties the answer to what it unlocks.
    IAPHelper::getInstance()->verifyPurchase("quorvanti_accessory_199", IAPHelper::makePayload(RANK1), "order-7", 199);
    EXPECT_EQ(accessory(RANK1)->getLevel(), 1);
    EXPECT_EQ(game()->getMaterial(RANK1), 0) << "bought, not paid with fragments";
    EXPECT_FALSE(ScreenPurchases::isPending("quorvanti_accessory_199"));
    // The button is checked after a fresh load, the point where the box reads the purchase state
    // again.
    box->loadData(RANK1);
    EXPECT_TRUE(box->getUnlockNode()->isEnabled());
}

TEST_F(AccessoryUnlockTest, AnUnansweredPurchaseFreesItsProductAfterTheWait) {
    // Goes to ScreenPurchases directly, without box or offer; a true result means the product was
    // free to buy.
    EXPECT_TRUE(ScreenPurchases::start(
        "quorvanti_accessory_999", [] { return false; }, nullptr));
    EXPECT_TRUE(ScreenPurchases::isPending("quorvanti_accessory_999"));
    EXPECT_FALSE(ScreenPurchases::isPending("quorvanti_accessory_199")) << "per product";
    // Advancing by exactly the wait is enough: the product is free at the limit, not only past it.
    clock.advance(ScreenPurchases::ANSWER_WAIT_MS);
    EXPECT_FALSE(ScreenPurchases::isPending("quorvanti_accessory_999"));

    // Back from the store's screen (a cancel or a failure): the product can be bought again.
    EXPECT_TRUE(ScreenPurchases::start(
        "quorvanti_accessory_999", [] { return false; }, nullptr));
    // The clock has not moved since the second start, so only this event can have freed the
    // product.
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::SYS_ENTER_FOREGROUND);
    EXPECT_FALSE(ScreenPurchases::isPending("quorvanti_accessory_999"));
}

}  // namespace
