/*
 * Drives an edit box with simulated taps and direct calls and compares its text, label, caret and
 * callbacks. Two recorders turn delegate callbacks and keyboard requests into strings in one list
 * each, so their order is checked along with their content. Boxes made by addBox share one
 * delegate, so a test with two boxes gets a mixed log. The keyboard bridge and the box being
 * edited are static state of EditBox, not of a single box.
 */
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/EditBox.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

using engine::EditBox;
using engine::EditBoxInputMode;
using engine::Node;
using engine::Size;
using engine::Vec2;

struct RecordingDelegate : engine::EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    // The text is read from the box at the moment of the call, so the entry shows what a listener
    // would find there.
    void editBoxReturn(EditBox* box) override { calls.push_back("return " + box->getText()); }
};

struct RecordingKeyboard : engine::TextInputBridge {
    std::vector<std::string> calls;
    void openKeyboard(EditBox*, const std::string& text, int maxLength, bool singleLine) override {
        // An empty text leaves two spaces in a row, as in "open  15 single".
        calls.push_back("open " + text + " " + std::to_string(maxLength) + (singleLine ? " single" : " multi"));
    }
    void closeKeyboard(EditBox*) override { calls.push_back("close"); }
};

class EditBoxTest : public test_support::UiTest {
protected:
    void TearDown() override {
        // The bridge may point at a recorder that lived in a test body, so the static pointer is
        // cleared before the base teardown and before the next test.
        EditBox::setTextInputBridge(nullptr);
        test_support::UiTest::TearDown();
    }
    // A 407 x 34 box with its bottom-left corner at (100, 100).
    EditBox* addBox(int maxLength = 10) {
        // Replaced on each call: after two boxes, this is the node of the second.
        background = Node::create();
        EditBox* box = EditBox::create(Size(407, 34), background);
        box->setPosition(100, 100);
        // Zero means no limit; tests that type long texts pass it.
        box->setMaxLength(maxLength);
        // In this mode a typed line break ends the editing instead of becoming text.
        box->setInputMode(EditBoxInputMode::SingleLine);
        box->setDelegate(&delegate);
        scene->addChild(box);
        return box;
    }
    Node* background = nullptr;
    RecordingDelegate delegate;
};

TEST_F(EditBoxTest, ATapStartsEditingAndTypingStopsAtTheMaximumInCharacters) {
    EditBox* box = addBox(10);
    EXPECT_EQ(background->getContentSize(), Size(407, 34));
    EXPECT_FALSE(box->insertText("x"));  // no keyboard before editing
    // Inside the box, which covers x 100 to 507 and y 100 to 134.
    fingers.tap({200, 110});
    ASSERT_TRUE(box->isEditing());

    struct Case {
        std::string typed;
        std::string text;
    };
    // Each step adds to what is there; ten characters at most, counted as code points.
    const Case steps[] = {
        {"Zoë", "Zoë"},
        {"日本語", "Zoë日本語"},
        {"🙂🙂🙂🙂🙂", "Zoë日本語🙂🙂🙂🙂"},
        {"a", "Zoë日本語🙂🙂🙂🙂"},
    };
    // After two steps 6 of the 10 characters are used, so 4 of the 5 faces fit: input that is too
    // long is cut, not refused as a whole. Counted in bytes, the second step would already pass
    // ten, as its three characters take nine alone.
    for (const Case& s : steps) {
        box->insertText(s.typed);
        EXPECT_EQ(box->getText(), s.text) << s.typed;
    }
    // One deletion takes a whole code point, here four bytes of UTF-8.
    EXPECT_TRUE(box->deleteBackward());
    EXPECT_EQ(box->getText(), "Zoë日本語🙂🙂🙂");
    // The "x" refused before the tap left no entry, or it would stand first.
    EXPECT_EQ(delegate.calls.front(), "begin");
    EXPECT_EQ(delegate.calls.size(), 5u);  // begin and four changes; the refused letter is silent
}

TEST_F(EditBoxTest, TheReturnKeyEndsEditingAndTellsTheDelegate) {
    EditBox* box = addBox(15);
    box->beginEditing();
    // The line break acts as the return key: what precedes it is kept and reported first, then
    // come the end and the return, and the rest is dropped.
    box->insertText("CODE1\nignored");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "CODE1");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed CODE1", "end", "return CODE1"}));

    // A touch that begins elsewhere also ends the editing.
    box->beginEditing();
    fingers.tap({20, 20});
    EXPECT_FALSE(box->isEditing());
    // The second beginEditing added a new "begin", so a return at the back must come from the tap.
    EXPECT_EQ(delegate.calls.back(), "return CODE1");
}

TEST_F(EditBoxTest, CodeSetTextIsNotLimitedAndTellsNoOne) {
    EditBox* box = addBox(5);
    box->setText("a name longer than five");
    EXPECT_EQ(box->getText(), "a name longer than five");
    // In a single-line box the line break turns into a space and the control character vanishes.
    box->setText("two\nlines\x01");
    EXPECT_EQ(box->getText(), "two lines");
    EXPECT_TRUE(delegate.calls.empty());
    // Typing into an over-long text adds nothing, deleting still works.
    box->setText("abcdef");
    box->beginEditing();
    EXPECT_FALSE(box->insertText("g"));
    // Six characters against a maximum of five: the surplus is not cut when editing begins, so one
    // deletion leaves five.
    EXPECT_TRUE(box->deleteBackward());
    EXPECT_EQ(box->getText(), "abcde");
}

TEST_F(EditBoxTest, MalformedAndControlInputIsCleaned) {
    EditBox* box = addBox(0);
    box->setInputMode(EditBoxInputMode::Any);
    box->beginEditing();
    // The two control characters go, the invalid byte becomes U+FFFD (EF BF BD), the tab a space,
    // and CR LF one line break. The literal is split after \xff because a hex escape would take
    // the following b as another digit.
    box->insertText(std::string("a\x01\x7f") + "\xff" + "b\tc\r\nd");
    EXPECT_EQ(box->getText(),
              "a\xEF\xBF\xBD"
              "b c\nd");
    EXPECT_TRUE(box->isEditing());  // line breaks are text in a multi-line box
}

TEST_F(EditBoxTest, PlaceholderShowsOnlyWhileEmptyAndNotEditing) {
    EditBox* box = addBox();
    box->setPlaceHolder("Enter the code");
    EXPECT_TRUE(box->isShowingPlaceholder());
    EXPECT_EQ(box->getDisplayedText(), "Enter the code");
    box->beginEditing();
    // Editing hides the placeholder although the text is still empty.
    EXPECT_EQ(box->getDisplayedText(), "");
    box->insertText("A");
    box->finishEditing();
    EXPECT_EQ(box->getDisplayedText(), "A");
    box->setText("");
    EXPECT_EQ(box->getDisplayedText(), "Enter the code");
}

TEST_F(EditBoxTest, TheLabelShowsTheTextInItsColourInsideTheBox) {
    EditBox* box = addBox(0);
    box->setFont("Arial", 24);
    box->setFontColor(engine::Color3B(255, 255, 236));
    box->setPlaceholderFontColor(engine::Color3B(100, 100, 100));
    box->setPlaceHolder("Name");
    engine::Label* label = box->getTextLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Name");
    // One label serves both purposes: while the text is empty it carries the placeholder in the
    // placeholder's colour.
    EXPECT_EQ(label->getTextColor().r, 100);

    box->setText("Ann");
    EXPECT_EQ(label->getString(), "Ann");
    EXPECT_EQ(label->getTextColor().b, 236);
    engine::Rect shown = label->getBoundingBox();
    // The text starts 5 from the left edge and is centred in the height: 34 / 2 = 17.
    EXPECT_EQ(shown.getMinX(), 5);
    EXPECT_NEAR(shown.getMidY(), 17, 0.01);

    // While typing, a text wider than the box shows its end.
    box->beginEditing();
    box->insertText(std::string(80, 'W'));
    shown = label->getBoundingBox();
    EXPECT_GT(shown.size.width, 407);
    // The right edge stops 5 short of the box, 407 - 5 = 402, and the start of the text runs out
    // on the left.
    EXPECT_NEAR(shown.getMaxX(), 402, 0.01);
    box->finishEditing();
    EXPECT_EQ(label->getBoundingBox().getMinX(), 5);
}

TEST_F(EditBoxTest, TheCaretBlinksAfterTheTextOnlyWhileEditing) {
    EditBox* box = addBox(0);
    box->setFont("Arial", 24);
    Node* caret = box->getCaret();
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->isVisible());
    box->beginEditing();
    EXPECT_TRUE(caret->isVisible());
    EXPECT_EQ(caret->getPositionX(), 5);  // empty text: at the start
    box->insertText("Ann");
    // The caret stands 1 to the right of the text, except in an empty box, where it stands at the
    // margin itself.
    EXPECT_NEAR(caret->getPositionX(), box->getTextLabel()->getBoundingBox().getMaxX() + 1, 0.01);
    frames(40);  // 0.67 s: one blink
    EXPECT_FALSE(caret->isVisible());
    frames(30);
    EXPECT_TRUE(caret->isVisible());
    box->finishEditing();
    EXPECT_FALSE(caret->isVisible());
    // Long enough for another blink, so the blinking itself must have stopped, not just the caret
    // been hidden once.
    frames(60);
    EXPECT_FALSE(caret->isVisible());
}

TEST_F(EditBoxTest, ADisabledBoxIgnoresTapsAndEndsItsEditing) {
    EditBox* box = addBox();
    box->beginEditing();
    box->setEnabled(false);
    EXPECT_FALSE(box->isEditing());
    // Disabling ends the editing without a "return", unlike the return key or a tap elsewhere.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "end"}));
    fingers.tap({200, 110});
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(box->beginEditing());
    EXPECT_FALSE(box->insertText("x"));
    box->setEnabled(true);
    fingers.tap({200, 110});
    EXPECT_TRUE(box->isEditing());
}

TEST_F(EditBoxTest, TheKeyboardOpensForOneBoxAtATimeAndClosesWhenTheBoxLeaves) {
    RecordingKeyboard keyboard;
    EditBox::setTextInputBridge(&keyboard);
    EditBox* first = addBox(10);
    first->setText("Ann");
    EditBox* second = addBox(15);
    second->setPosition(100, 200);
    fingers.tap({200, 110});
    fingers.tap({200, 210});
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    // The first box closes its keyboard before the second opens its own, each with its own text
    // and maximum.
    EXPECT_EQ(keyboard.calls, (std::vector<std::string>{"open Ann 10 single", "close", "open  15 single"}));

    second->removeFromParent();
    // Removal ends the editing and clears the static pointer, which would otherwise outlast the
    // box.
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
    EXPECT_EQ(keyboard.calls.back(), "close");
    frames(1);  // the removed box is gone; nothing points at it
    EXPECT_FALSE(first->isEditing());
}

}  // namespace
