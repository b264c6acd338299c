#pragma once
// A text field: a background node of the box's size, the text (or, while it is empty and not
// being edited, the placeholder) drawn inside it, left-aligned and vertically centred.
//
// Editing: a blinking caret stands after the text while the box is edited. A tap on an enabled box
// starts editing, which opens the platform keyboard through the
// registered TextInputBridge (when there is one). The keyboard, or a test standing in for it,
// then calls insertText / deleteBackward, and finishEditing when the player is done (the return
// key). A touch that begins outside the box also finishes editing. Only one box edits at a time.
//
// Limits: the maximum length counts characters (UTF-8 code points), not bytes; typing past it is
// refused, setText is not limited. Single-line boxes take a line break as the return key. Control
// characters are dropped and malformed UTF-8 becomes U+FFFD.

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode;
class EditBox;
class Label;
class Touch;

// Held without a reference: a delegate that goes away first must unset itself.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    // After every change typed by the player.
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    // The player finished with the return key (after editBoxEditingDidEnd).
    virtual void editBoxReturn(EditBox* box) = 0;
};

// The platform's keyboard. The host registers one (the phone's Java side); without one, text
// arrives only through EditBox::insertText and friends.
class TextInputBridge {
public:
    virtual ~TextInputBridge() = default;
    virtual void openKeyboard(EditBox* box, const std::string& text, int maxLength, bool singleLine) = 0;
    virtual void closeKeyboard(EditBox* box) = 0;
};

enum class EditBoxInputMode { Any, SingleLine };

class EditBox : public Node {
public:
    // The background (any node, often a nine-slice sprite) is resized to the box; it may be null.
    static EditBox* create(const Size& size, Node* background);

    EditBox();
    ~EditBox() override;
    bool initWithSizeAndBackground(const Size& size, Node* background);

    // Null unregisters. Not owned.
    static void setTextInputBridge(TextInputBridge* bridge);
    static TextInputBridge* getTextInputBridge();
    // The box being edited, or null.
    static EditBox* getEditingBox();

    // ---- content ----
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // Characters; 0 or less means no limit.
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }

    // ---- look ----
    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return fontColor_; }
    void setPlaceholderFontColor(const Color3B& color);
    const Color3B& getPlaceholderFontColor() const { return placeholderColor_; }
    Node* getBackground() const { return background_; }
    // The box's size; the background follows.
    void setContentSize(const Size& size) override;
    // What the box shows now: the text, or the placeholder while the text is empty and the box is
    // not being edited.
    const std::string& getDisplayedText() const;
    bool isShowingPlaceholder() const;
    // The label that shows it; null when no font could be loaded.
    Label* getTextLabel() const;
    // The caret, shown (blinking) only while editing.
    Node* getCaret() const { return caret_; }

    // ---- state ----
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    // A disabled box ignores taps and ends its editing (without the return call).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isEditing() const { return getEditingBox() == this; }

    // ---- the keyboard's side ----
    // Starts editing (what a tap does); false when disabled or not in a running scene.
    bool beginEditing();
    // Appends typed text while editing, as far as the maximum length allows; false when nothing
    // could be added or the box is not being edited.
    bool insertText(const std::string& typed);
    // Removes the last character while editing.
    bool deleteBackward();
    // The return key: ends editing, then editBoxEditingDidEnd and editBoxReturn.
    void finishEditing();

    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchEnded(Touch* touch);
    bool hits(const Vec2& worldPoint) const;
    // Ends editing; tells the delegate when `report` is set, and the return as well when `returned`.
    void stopEditing(bool report, bool returned);
    void textChangedByPlayer();
    void refreshDisplay();
    void layoutParts();
    void showCaret(bool editing);

    Node* background_ = nullptr;  // children
    ClippingRectangleNode* clip_ = nullptr;
    Label* textLabel_ = nullptr;
    Node* caret_ = nullptr;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    std::string fontName_;
    float fontSize_ = 20.0f;
    Color3B fontColor_ = Color3B::WHITE;
    Color3B placeholderColor_ = Color3B(128, 128, 128);
    EditBoxDelegate* delegate_ = nullptr;
    bool enabled_ = true;
    std::shared_ptr<EventListenerTouchOneByOne> listener_;
    int touchId_ = -1;
};

}  // namespace engine
