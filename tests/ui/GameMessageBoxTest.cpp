/*
 * Opens message boxes through the popup manager and checks their button layout, their callbacks
 * and how they fit a text. The callbacks append "ok" or "cancel" to one log, so a test sees both
 * which one ran and how many times. The size tests change the window and let the layout check
 * search the scene for faults. Boxes stay in a RefPtr, so they can still be questioned after they
 * begin to close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "engine/render/Scale9Sprite.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/GameMessageBox.h"
#include "ui/LayoutCheck.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

class GameMessageBoxTest : public ui_test::UiTest {
protected:
    // Lets 0.3 seconds pass before it returns, so a caller measures and taps a box that has had
    // time to open.
    RefPtr<GameMessageBox> open(int type, bool withCancel = true) {
        GameMessageBox::Callback cancel;
        if (withCancel) cancel = [this](GameMessageBox*) { calls.push_back("cancel"); };
        RefPtr<GameMessageBox> box(GameMessageBox::create(
            "Network error", type, [this](GameMessageBox*) { calls.push_back("ok"); }, cancel));
        PopupMgr::getInstance()->addPopup(box.get(), false);
        seconds(0.3f);
        return box;
    }
    std::vector<std::string> calls;
};

// A cancel callback is passed for every type, yet just type 1 shows the button, so the type
// decides and not the callback. A pair leaves a gap of 40 centred on the panel: OK ends 20 left of
// its middle, and Cancel starts 20 right of it. A lone OK is centred.
TEST_F(GameMessageBoxTest, ButtonTypesPlaceTheirButtonsUnderTheInfoPanel) {
    struct Case {
        int type;
        bool cancel;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        RefPtr<GameMessageBox> box = open(c.type);
        const engine::Rect info = box->getInfoBg()->getBoundingBox();
        const engine::Rect ok = box->getOkButton()->getBoundingBox();
        EXPECT_EQ(box->getCancelButton() != nullptr, c.cancel) << c.type;
        if (c.cancel) {
            const engine::Rect cancel = box->getCancelButton()->getBoundingBox();
            EXPECT_FLOAT_EQ(cancel.getMinX() - ok.getMaxX(), 40) << c.type;
            EXPECT_FLOAT_EQ(ok.getMaxX(), info.getMidX() - 20);
        } else {
            EXPECT_FLOAT_EQ(ok.getMidX(), info.getMidX()) << c.type;
        }
        // The y axis points up, so this puts the top of OK 10 below the panel's lower edge.
        EXPECT_FLOAT_EQ(ok.getMaxY(), info.getMinY() - 10) << c.type;
        PopupMgr::getInstance()->clear();
    }
}

TEST_F(GameMessageBoxTest, TheRetryBoxRunsTheOkCallbackOnceHoweverFastTheTaps) {
    RefPtr<GameMessageBox> box = open(GameMessageBox::RETRY);
    // Taken once, while the box is still open, so the later taps land on the same spot during
    // closing.
    const Vec2 ok = centreOf(box->getOkButton());
    tap(ok);
    tap(ok);
    frames(1);
    tap(ok);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(box->isClosing());
}

// The three ways in turn: 0 is the close button, 1 a tap in the screen's corner, 2 the manager
// removing its top popup.
TEST_F(GameMessageBoxTest, TheCloseButtonATapOutsideAndTheBackKeyRunTheCancelCallback) {
    for (int way = 0; way < 3; ++way) {
        // The log lives as long as the fixture, so the last pass's entry would otherwise be
        // counted again.
        calls.clear();
        RefPtr<GameMessageBox> box = open(GameMessageBox::RETRY);
        if (way == 0) tap(centreOf(box->getCloseButton()));
        if (way == 1) tap(Vec2(10, 10));
        if (way == 2) PopupMgr::getInstance()->removeTopPopup();
        frames(1);
        EXPECT_EQ(calls, std::vector<std::string>{"cancel"}) << way;
        EXPECT_TRUE(box->isClosing()) << way;
        seconds(0.2f);
    }
}

// With a null OK callback the tap must still close the box. The width is read before the caption
// changes, to show that the new text does not resize the button.
TEST_F(GameMessageBoxTest, OkWithoutCallbackJustClosesAndACustomCaptionKeepsTheButton) {
    RefPtr<GameMessageBox> box(GameMessageBox::create("Rate us", 0, nullptr, nullptr));
    PopupMgr::getInstance()->addPopup(box.get(), false);
    seconds(0.3f);
    const engine::Size size = box->getOkButton()->getContentSize();
    box->setOkText("Rate", 2, 0xFFFFFF, 36);
    EXPECT_EQ(box->getOkButton()->getContentSize().width, size.width);
    tap(centreOf(box->getOkButton()));
    EXPECT_TRUE(box->isClosing());
}

// A short text keeps the usual box; a longer one widens it and makes it taller; one too long for
// the visible screen (a wide phone shows less of the height) is scaled down. Each way the text
// stays on its plate, clear of the title, the close button and OK, and the box on the screen.
TEST_F(GameMessageBoxTest, TheBoxHoldsItsTextOnTheVisibleScreen) {
    std::string paragraph;
    for (int i = 0; i < 6; ++i) paragraph += "The game cannot save: progress made now will be lost. ";
    struct Case {
        const char* what;
        std::string text;
        float windowWidth;
        enum { Usual, Grown, Scaled } size;
    };
    const Case cases[] = {
        {"short", "Network error", 1280, Case::Usual},
        {"long", paragraph, 1280, Case::Grown},
        {"longer than the screen", paragraph + paragraph + paragraph, 1280, Case::Scaled},
        {"long on a wide phone", paragraph + paragraph, 1600, Case::Scaled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director()->setWindowSize(engine::Size(c.windowWidth, 720));
        // NoBorder fills the window and crops the rest: at 1600 wide the scale is 1.25, so 720 /
        // 1.25 = 576 units of height stay visible. The screen rectangle is therefore read from the
        // director.
        director()->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
        const engine::Rect screen(director()->getVisibleOrigin(), director()->getVisibleSize());
        RefPtr<GameMessageBox> box(GameMessageBox::create(c.text, GameMessageBox::OK_ONLY, nullptr, nullptr));
        ASSERT_TRUE(box);
        box->setTitleText("Tip");
        PopupMgr::getInstance()->addPopup(box.get(), false);
        seconds(0.3f);
        const engine::Size size = box->getBackground()->getContentSize();
        if (c.size == Case::Usual) {
            EXPECT_EQ(size, engine::Size(CommonPopup::DEFAULT_WIDTH, CommonPopup::DEFAULT_HEIGHT));
        } else {
            EXPECT_GT(size.width, CommonPopup::DEFAULT_WIDTH);
            EXPECT_GT(size.height, CommonPopup::DEFAULT_HEIGHT);
        }
        // The label shrinks in the Scaled cases alone; a Grown box must fit its text at full size.
        EXPECT_EQ(box->getInfoLabel()->getScaleY() < 1, c.size == Case::Scaled);
        for (const LayoutProblem& problem : LayoutCheck::check(scene, screen)) ADD_FAILURE() << problem.describe();
        const engine::Rect frame = box->getBackground()->getBoundingBox();
        // The bounding box is in the parent's space. Just its origin is converted, which is enough
        // while no ancestor scales the box.
        const engine::Rect shown(box->getBackground()->getParent()->convertToWorldSpace(frame.origin), frame.size);
        EXPECT_GE(shown.getMinY(), screen.getMinY());
        EXPECT_LE(shown.getMaxY(), screen.getMaxY());
        PopupMgr::getInstance()->clear();
        // The layout check walks the whole scene, so the old box has to be out of it before the
        // next case.
        box->removeFromParent();
    }
}

TEST_F(GameMessageBoxTest, AFrameThatIsNeverSizedKeepsItsDefaultPanels) {
    RefPtr<CommonPopup> frame(engine::createAutoreleased<CommonPopup>());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getBackground()->getContentSize(), engine::Size(460, 350));
    EXPECT_EQ(frame->getInfoBg()->getContentSize(), engine::Size(434, 186));
}

}  // namespace
