/*
 * Drives the popup manager with simulated frames and taps and checks its queue, its overlays and
 * the mask behind them. Popups enter through addPopup, whose flag asks for the queue (false) or
 * for an overlay on top of it (true). Time has to pass before a popup can be closed, because it
 * refuses until it is armed, so the tests wait about 0.3 s before closing one. The results are
 * read from isClosing, from the popup's parent node and from the mask. A last test steps the
 * slide-in action on a plain node.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "engine/core/Action.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Menu.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/PopupBase.h"
#include "ui/PopupMask.h"
#include "ui/UIActionMgr.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

class PopupMgrTest : public ui_test::UiTest {
protected:
    // The RefPtr keeps the popup alive after the manager lets go of it, so a test can still read
    // its state once it has left the screen.
    RefPtr<PopupBase> popup() { return RefPtr<PopupBase>(factory.make("popup")); }
    PopupMgr* mgr() { return PopupMgr::getInstance(); }
    bool onScreen(const RefPtr<PopupBase>& p) const { return p->getParent() == host.popupLayer; }
    // getMask gives null while there is no mask, so the pointer is tested before its parent.
    bool maskShown() const {
        PopupMask* mask = PopupMgr::getInstance()->getMask();
        return mask != nullptr && mask->getParent() == host.popupLayer;
    }
    const Vec2 outside{20, 20};
};

TEST_F(PopupMgrTest, ATapOutsideClosesOnlyOnceThePopupIsArmed) {
    RefPtr<PopupBase> p = popup();
    mgr()->addPopup(p.get(), false);
    // 0.2 s and the two frames after the tap are still too short for arming; the further 0.1 s
    // below takes the popup past it.
    seconds(0.2f);
    tap(outside);
    frames(2);
    EXPECT_TRUE(onScreen(p));
    EXPECT_FALSE(p->isClosing());

    seconds(0.1f);
    EXPECT_TRUE(p->isArmed());
    tap(outside);
    frames(1);
    EXPECT_TRUE(p->isClosing());
    // The manager gives the popup up as soon as closing begins. The node itself leaves its layer
    // later, so its parent is checked after another 0.2 s.
    EXPECT_EQ(mgr()->getTopPopup(), nullptr);
    seconds(0.2f);
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(PopupMgrTest, ASecondCloseRequestIsIgnoredAndTheCloseSoundPlaysOnce) {
    RefPtr<PopupBase> p = popup();
    mgr()->addPopup(p.get(), false);
    p->onClose();  // not armed yet
    EXPECT_FALSE(p->isClosing());
    seconds(0.3f);
    p->onClose();
    // A short wait, so that the next request meets a popup that is already closing.
    seconds(0.06f);
    p->onClose();
    seconds(0.2f);
    EXPECT_EQ(effectsPlayed(SoundsConst::BUTTON_BACK), 1);
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(PopupMgrTest, TheEnterActionOvershootsAndTheMaskStopsAt155) {
    RefPtr<PopupBase> p = popup();
    mgr()->addPopup(p.get(), false);
    float largest = 0;
    float early = 0;
    // The scale is sampled after each frame because the overshoot is brief: frame 3 must be below
    // 1, some frame above 1, and frame 30 back at 1.
    for (int i = 1; i <= 30; ++i) {
        frames(1);
        largest = std::max(largest, p->getScale());
        if (i == 3) early = p->getScale();
    }
    EXPECT_LT(early, 1.0f);
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(p->getScale(), 1.0f);
    EXPECT_EQ(mgr()->getMask()->getOpacity(), PopupMask::MASK_OPACITY);
}

TEST_F(PopupMgrTest, APopupSwallowsEveryTouchButItsOwnButtonsComeFirst) {
    int below = 0;
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(1280, 720));
    uiLayer->addChild(content);
    auto listener = engine::EventListenerTouchOneByOne::create();
    // The comma expression counts the touch first, then returns true to claim it. The counter thus
    // shows whether a touch got past the popup.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below, true; };
    engine::EventDispatcher::getInstance().addNodeListener(listener, content);

    RefPtr<PopupBase> p = popup();
    int clicks = 0;
    auto* button = HighlightButton::create(TexturesConst::COMMON_GRADIENT_BTN, [&clicks](engine::Ref*) { ++clicks; });
    auto* menu = engine::Menu::create({button});
    p->addChild(menu, 5);
    button->setPosition(150, 100);
    mgr()->addPopup(p.get(), false);
    seconds(0.3f);

    tap(centreOf(button));
    // The point is in the popup's own coordinates and away from the button at (150, 100), so the
    // popup must take the touch without closing.
    tap(p->convertToWorldSpace(Vec2(10, 190)));  // inside, on no button
    frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(onScreen(p));

    // Even the touch that asks the popup to close must not reach the content behind it.
    tap(outside);
    EXPECT_EQ(below, 0);
}

TEST_F(PopupMgrTest, QueuedPopupsTakeTurnsAndTheMaskLivesExactlyWhileTheQueueHoldsOne) {
    EXPECT_FALSE(maskShown());
    RefPtr<PopupBase> first = popup();
    RefPtr<PopupBase> second = popup();
    mgr()->addPopup(first.get(), false);
    mgr()->addPopup(second.get(), false);
    EXPECT_TRUE(onScreen(first));
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_TRUE(maskShown());

    // The first popup has to be armed, or the call below would leave it open. The second one is
    // shown within that same call and then needs its own wait.
    seconds(0.3f);
    EXPECT_TRUE(mgr()->removeTopPopup());
    EXPECT_TRUE(onScreen(second));
    EXPECT_TRUE(maskShown());
    seconds(0.3f);
    EXPECT_TRUE(mgr()->removeTopPopup());
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(mgr()->getMask(), nullptr);
    EXPECT_FALSE(mgr()->removeTopPopup());
}

TEST_F(PopupMgrTest, TheBackKeyClosesTheNewestOverlayFirstThenTheQueuedPopup) {
    RefPtr<PopupBase> queued = popup();
    RefPtr<PopupBase> older = popup();
    RefPtr<PopupBase> newer = popup();
    // The queued popup goes in first; with an empty queue the first overlay would become the
    // queue's front instead.
    mgr()->addPopup(queued.get(), false);
    mgr()->addPopup(older.get(), true);
    mgr()->addPopup(newer.get(), true);
    EXPECT_TRUE(onScreen(older));
    EXPECT_TRUE(onScreen(newer));
    // Just the newest popup sits at Z_SHOWN. As each one closes, the next one down is raised back
    // to that order.
    EXPECT_EQ(queued->getLocalZOrder(), PopupMgr::Z_LOWERED);
    EXPECT_EQ(older->getLocalZOrder(), PopupMgr::Z_LOWERED);
    EXPECT_EQ(newer->getLocalZOrder(), PopupMgr::Z_SHOWN);
    // One wait arms all three, since they are on screen together.
    seconds(0.3f);

    EXPECT_TRUE(mgr()->removeTopPopup());
    EXPECT_TRUE(newer->isClosing());
    EXPECT_FALSE(older->isClosing());
    EXPECT_EQ(older->getLocalZOrder(), PopupMgr::Z_SHOWN);
    EXPECT_TRUE(mgr()->removeTopPopup());
    EXPECT_TRUE(older->isClosing());
    EXPECT_FALSE(queued->isClosing());
    EXPECT_EQ(queued->getLocalZOrder(), PopupMgr::Z_SHOWN);
    EXPECT_TRUE(maskShown());
    EXPECT_TRUE(mgr()->removeTopPopup());
    EXPECT_TRUE(queued->isClosing());
    EXPECT_FALSE(maskShown());
}

// The overlay flag has no effect on an empty queue: the popup is queued, which also brings up the
// mask.
TEST_F(PopupMgrTest, AnOverlayWithNothingQueuedBecomesTheQueuesFront) {
    RefPtr<PopupBase> p = popup();
    mgr()->addPopup(p.get(), true);
    EXPECT_TRUE(maskShown());
    ASSERT_EQ(mgr()->getQueue().size(), 1u);
    EXPECT_TRUE(mgr()->getOverlays().empty());
}

TEST_F(PopupMgrTest, TheMaskGoesWhenTheQueueEmptiesEvenWithOverlaysLeft) {
    RefPtr<PopupBase> queued = popup();
    RefPtr<PopupBase> overlay = popup();
    mgr()->addPopup(queued.get(), false);
    mgr()->addPopup(overlay.get(), true);
    seconds(0.3f);
    // The mask follows the queue alone, so it goes here although an overlay is still showing.
    queued->onClose();
    EXPECT_FALSE(maskShown());
    EXPECT_TRUE(onScreen(overlay));
}

TEST_F(PopupMgrTest, ARemoveTopPressIsUsedUpEvenWhenThePopupIsNotArmed) {
    RefPtr<PopupBase> p = popup();
    mgr()->addPopup(p.get(), false);
    // True means the press was used up, not that something closed: the unarmed popup stays open
    // and stays on top.
    EXPECT_TRUE(mgr()->removeTopPopup());
    EXPECT_FALSE(p->isClosing());
    EXPECT_EQ(mgr()->getTopPopup(), p.get());
}

TEST_F(PopupMgrTest, ClearForgetsEverythingWithoutDetaching) {
    RefPtr<PopupBase> p = popup();
    mgr()->addPopup(nullptr, false);
    mgr()->addPopup(p.get(), false);
    mgr()->clear();
    EXPECT_EQ(mgr()->getTopPopup(), nullptr);
    EXPECT_EQ(mgr()->getMask(), nullptr);
    // The manager drops its records, but the node stays on its layer until something else removes
    // it.
    EXPECT_TRUE(onScreen(p));
}

}  // namespace

namespace {

class UIActionMgrTest : public ui_test::UiTest {};

TEST_F(UIActionMgrTest, TheSlideInIsFastAtTheStartAndStopsOnTheOffset) {
    engine::Node* panel = engine::Node::create();
    uiLayer->addChild(panel);
    panel->runAction(UIActionMgr::createEnterMoveAction(engine::Vec2(100, 0)));
    // A frame of zero length lets the action start, so the next 0.125 s counts in full.
    frames(1, 0.0f);
    frames(1, 0.125f);
    // Three quarters of the way after 0.125 s, while the last 25 units get up to 0.25 s more: that
    // is the fast start.
    EXPECT_NEAR(panel->getPositionX(), 75, 0.5);
    frames(2, 0.125f);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 100);
}

}  // namespace
