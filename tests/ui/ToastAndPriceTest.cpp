/*
 * Checks three small widgets on their own: the toast, the price node and the glow at the end of a
 * progress bar. Most checks create a widget and read its sizes, texts and colours straight away.
 * Only the touch check hangs nodes into the layers of the running scene and steps frames, because
 * it depends on layer order and passing time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/LabelEx.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/PriceNode.h"
#include "ui/ProgressCursorEffect.h"
#include "ui/ToarstView.h"

namespace {

using engine::Size;

class ToastAndPriceTest : public ui_test::UiTest {};

TEST_F(ToastAndPriceTest, AToastIsAtLeast400By120AndWrapsLongTextsAt500) {
    ToarstView* shortToast = ToarstView::create("Saved");
    ASSERT_NE(shortToast, nullptr);
    EXPECT_EQ(shortToast->getContentSize(), Size(400, 120));

    std::string longText;
    // Each pass adds 18 characters, so the text ends up with 540, far more than one line can hold.
    for (int i = 0; i < 30; ++i) longText += "much longer words ";
    ToarstView* longToast = ToarstView::create(longText);
    ASSERT_NE(longToast, nullptr);
    // The text wraps at 500, so the toast comes out 66 wider than its wrap width.
    EXPECT_FLOAT_EQ(longToast->getContentSize().width, 566);
    EXPECT_GT(longToast->getContentSize().height, 120);
}

TEST_F(ToastAndPriceTest, AToastSwallowsEveryTouchForHalfASecondOnly) {
    int below = 0;
    engine::Node* content = engine::Node::create();
    uiLayer->addChild(content);
    auto listener = engine::EventListenerTouchOneByOne::create();
    // The comma expression counts the touch and then returns true to claim it. The counter
    // therefore shows how many taps got past the toast to the content beneath.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below, true; };
    engine::EventDispatcher::getInstance().addNodeListener(listener, content);
    ToarstView* toast = ToarstView::create("Saved");
    host.systemLayer->addChild(toast);
    frames(1);
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(below, 0);
    // Half a second is 30 frames of 1/60. With the frame stepped before the first tap, the second
    // tap comes 31 frames after the toast was added, when it must let touches through.
    seconds(0.5f);
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(below, 1);
}

TEST_F(ToastAndPriceTest, PricesShowTheirCurrencyAndMoneyInDollars) {
    PriceNode* money = PriceNode::create(0, PRICE_MONEY, 30, 0);
    ASSERT_NE(money, nullptr);
    // A money price of zero is shown as a bare "0", without dollar sign or decimals.
    EXPECT_EQ(money->getLabel()->getString(), "0");
    EXPECT_FALSE(money->getIcon()->isVisible());
    // Money amounts are in cents: 499 becomes "$4.99".
    money->setNumber(499);
    EXPECT_EQ(money->getLabel()->getString(), "$4.99");
    EXPECT_FLOAT_EQ(money->getContentSize().width, std::trunc(money->getLabel()->getBoundingBox().size.width));

    PriceNode* crystals = PriceNode::create(12345, PRICE_CRYSTAL, 30, 0);
    ASSERT_NE(crystals, nullptr);
    EXPECT_EQ(crystals->getLabel()->getString(), "12345");
    EXPECT_TRUE(crystals->getIcon()->isVisible());
    // The node is as wide as its label and icon plus a gap of 4, cut down to a whole number.
    const float width =
        crystals->getLabel()->getBoundingBox().size.width + crystals->getIcon()->getContentSize().width + 4;
    EXPECT_FLOAT_EQ(crystals->getContentSize().width, std::trunc(width));
    EXPECT_EQ(PriceNode::priceText(-7, PRICE_COIN), "-7");
    // Type 9 gets the same icon path as coins, so an unlisted type still has an icon.
    EXPECT_EQ(PriceNode::iconPath(9), PriceNode::iconPath(PRICE_COIN));
}

TEST_F(ToastAndPriceTest, DisablingTwiceAndEnablingOnceRestoresTheLook) {
    PriceNode* price = PriceNode::create(20, PRICE_CRYSTAL, 30, 0);
    ASSERT_NE(price, nullptr);
    price->setColor(engine::Color3B(255, 0, 0));
    price->setEnabled(false);
    // The second call must not store the already changed colour as the one to restore, or enabling
    // would bring back the disabled look instead of red.
    price->setEnabled(false);
    EXPECT_NE(price->getLabel()->getColor(), engine::Color3B(255, 0, 0));
    price->setEnabled(true);
    EXPECT_EQ(price->getLabel()->getColor(), engine::Color3B(255, 0, 0));
    // A null program state means that no special shader is left on the icon.
    EXPECT_EQ(price->getIcon()->getGLProgramState(), nullptr);
    price->setDeleteEnable(true);
    EXPECT_TRUE(price->getStrikeLine()->isVisible());
}

TEST_F(ToastAndPriceTest, TheProgressCursorHidesAtTheEndsAndCapsItsStars) {
    auto* cursor = engine::createAutoreleased<ProgressCursorEffect>();
    ASSERT_NE(cursor, nullptr);
    cursor->setLength(600);
    // At both ends the cursor is hidden, while 99.9 below must still show it, so the upper limit
    // is exactly 100.
    for (float p : {0.0f, 100.0f}) {
        cursor->setPercent(p);
        EXPECT_FALSE(cursor->isVisible()) << p;
    }
    cursor->setPercent(99.9f);
    EXPECT_TRUE(cursor->isVisible());
    cursor->setPercent(50);
    // The rate is 10, or the effect's own maximum where that is smaller.
    EXPECT_FLOAT_EQ(cursor->getStars()->getEmissionRate(), std::min(10.0f, cursor->getMaxEmissionRate()));
    cursor->setScale(2);
    EXPECT_FLOAT_EQ(cursor->getScale(), 1);
    // Placed at the fill point, the head's light ends there, and never starts before the bar.
    for (float p : {0.5f, 50.0f, 99.9f}) {
        cursor->setPercent(p);
        const engine::Rect head = cursor->getHead()->getBoundingBox();
        // The cursor's origin lies at the fill point, so x = 0 is the end of the fill and -fill
        // the start of the bar. At 50 percent of 600 the fill is 300, at 0.5 percent only 3. The
        // right edge is checked only if the head fits into the fill; 0.01 allows for rounding.
        const float fill = 600 * p / 100;
        if (fill >= head.size.width) {
            EXPECT_LE(head.getMaxX(), 0.01f) << p;
        }
        EXPECT_GE(head.getMinX(), -fill - 0.01f) << p;
    }
}

}  // namespace
