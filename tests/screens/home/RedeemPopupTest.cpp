// The gift-code popup: its input is off while the server answers, and each answer is shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"
#include "screens/home/RedeemPopup.h"
#include "tests/screens/home/HomeScreensTestKit.h"
#include "ui/CommonItem.h"
#include "ui/RewardPopup.h"
#include "ui/ToarstView.h"

namespace home_test {
namespace {

// Every text shown by a label under the node.
void labelTexts(engine::Node* node, std::vector<std::string>& out) {
    // The node itself comes before its children, so the texts keep the order of the tree and the
    // newest toast's text is at the back when toasts are added last.
    if (auto* label = dynamic_cast<LabelEx*>(node)) out.push_back(label->getString());
    for (engine::Node* child : node->getChildren()) labelTexts(child, out);
}

// Opens the popup over the EQUIP scene. No test here waits for a server: the answers are
// dispatched as the event the popup listens to.
class RedeemPopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        go(SceneManager::EQUIP);
        popup = engine::createAutoreleased<RedeemPopup>();
        open(popup);
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* child : scene()->getSystemLayer()->getChildren())
            if (dynamic_cast<ToarstView*>(child) != nullptr) labelTexts(child, texts);
        return texts;
    }
    // Looks through the overlays before the queue and returns the items of the first reward popup
    // it meets, as pairs of item id and shown amount. The list is empty when there is no such
    // popup.
    static ItemAmounts shownRewards() {
        for (const auto* list : {&PopupMgr::getInstance()->getOverlays(), &PopupMgr::getInstance()->getQueue()})
            for (const auto& shown : *list)
                if (auto* reward = dynamic_cast<RewardPopup*>(shown.get())) {
                    ItemAmounts items;
                    for (const auto& cell : reward->getCells())
                        items.emplace_back(cell->getItemId(), cell->getNumHas());
                    return items;
                }
        return {};
    }
    // True only when the box, the OK button and the close button are all enabled, so one control
    // left off after an answer fails the test.
    bool inputOn() const {
        return popup->getEditBox()->isEnabled() && popup->getOkButton()->isEnabled() &&
               popup->getCloseButton()->isEnabled();
    }
    void answer(GiftCodeResult result) {
        // The event carries the address of the parameter, which lives only until this call
        // returns. A listener has to read it during the dispatch and must not keep the pointer.
        engine::EventDispatcher::getInstance().dispatchCustom(EventDef::SYS_GIFTCODE, &result);
    }

    RedeemPopup* popup = nullptr;
};

TEST_F(RedeemPopupTest, EachAnswerTurnsTheInputBackOnAndIsShown) {
    StringManager* strings = StringManager::getInstance();
    struct Case {
        int result;
        ItemAmounts items;
        std::string toast;
    } cases[] = {
        {0, {{100, 100}}, ""},
        {0, {}, ""},
        {1, {}, strings->getString(TextDefine::INVALID_GIFT_CODE)},
        {2, {}, strings->getString(TextDefine::USED_GIFT_CODE)},
        {-1, {}, strings->getString(TextDefine::Network_error)},
        {7, {}, strings->getString(TextDefine::Network_error)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        popup->getEditBox()->setText("QVCODE");
        // Puts the popup into the state it has while waiting, so that the answer has something to
        // turn back on.
        popup->setInputEnable(false);
        ASSERT_FALSE(inputOn());
        // Toasts of earlier rounds may still be on the layer, so the check is for one more than
        // before and not for a total.
        const std::size_t before = toasts().size();
        answer(GiftCodeResult{c.result, c.items});
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(popup->getEditBox()->getText(), "") << "the next code is typed afresh";
        EXPECT_EQ(RedeemPopup::answerText(GiftCodeResult{c.result, c.items}), c.toast);
        // Result 0 has no text and adds no toast, with or without items. Results 1 and 2 have
        // their own texts, while -1 and the unlisted 7 share the network error.
        if (c.toast.empty()) {
            EXPECT_EQ(toasts().size(), before);
        } else {
            ASSERT_EQ(toasts().size(), before + 1);
            EXPECT_EQ(toasts().back(), c.toast);
        }
        // The round without items skips this, since the reward popup of the first round may still
        // be open and would be found instead.
        if (!c.items.empty()) {
            EXPECT_EQ(shownRewards(), c.items);
        }
    }
    // An answer without its data only turns the input on.
    popup->setInputEnable(false);
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::SYS_GIFTCODE, nullptr);
    EXPECT_TRUE(inputOn());
}

TEST_F(RedeemPopupTest, AnEmptyCodeSendsNothingAndTheBoxTakesFifteenCharacters) {
    // The box is still empty here. The input staying on shows that no wait for an answer has
    // begun.
    popup->onOK();
    EXPECT_TRUE(inputOn());
    ASSERT_TRUE(popup->getEditBox()->beginEditing());
    popup->getEditBox()->insertText("ABCDEFGHIJKLMNOPQRST");
    // Twenty letters go in and the first fifteen, A to O, stay.
    EXPECT_EQ(popup->getEditBox()->getText(), "ABCDEFGHIJKLMNO");
    popup->getEditBox()->finishEditing();
    EXPECT_NE(findNode(popup, "gift_code"), nullptr);
}

}  // namespace
}  // namespace home_test
