/*
 * Implements a text field whose text changes through setText or, while it is edited, through
 * insertText and deleteBackward. A touch that begins and ends inside leads to beginEditing, which
 * makes this box the shared g_editing, shows the caret and opens the keyboard; stopEditing undoes
 * this for the return key, disabling and leaving the scene alike. refreshDisplay derives the label
 * and caret from the current state, so code that changes text, look, size or editing state calls
 * it afterwards. Delegate and bridge calls can run code that changes or releases the box, hence
 * the kept references and the repeated isEditing checks around them.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"

namespace engine {

namespace {

TextInputBridge* g_bridge = nullptr;
// The one record of which box is edited; isEditing just compares against it. It holds no
// reference, so the destructor clears it.
EditBox* g_editing = nullptr;

// Space between the box's left and right edges and the text.
constexpr float kTextPadding = 5.0f;
const char* const kDefaultFont = "Arial";
// Names the blinking timer so that showCaret can cancel it again.
const char* const kCaretBlinkKey = "editbox.caret";
constexpr float kCaretBlinkInterval = 0.5f;
constexpr float kCaretWidth = 2.0f;

// Typed text as code points without control characters; a tab becomes a space and every line
// break (CR LF, CR or LF) one LF, which the caller handles.
std::u32string cleanTyped(const std::string& typed) {
    const std::u32string decoded = decodeUtf8(typed);
    std::u32string out;
    for (size_t i = 0; i < decoded.size(); ++i) {
        const char32_t c = decoded[i];
        if (c == U'\r') {
            // Skips the LF of a CR LF pair, so "a\r\nb" comes out as three code points with a
            // single line break.
            if (i + 1 < decoded.size() && decoded[i + 1] == U'\n') ++i;
            out.push_back(U'\n');
        } else if (c == U'\n') {
            out.push_back(U'\n');
        } else if (c == U'\t') {
            out.push_back(U' ');
        } else if (c >= 0x20 && c != 0x7F) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
    return createAutoreleasedWith<EditBox>(
        [&](EditBox& box) { return box.initWithSizeAndBackground(size, background); });
}

EditBox::EditBox() = default;

EditBox::~EditBox() {
    if (g_editing == this) g_editing = nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    if (!Node::init()) return false;
    if (background) {
        // A node can have only one parent, so a background already placed elsewhere fails the
        // init.
        if (background->getParent()) return false;
        background_ = background;
        addChild(background_, -1);
    }
    // The text and caret are children of this clipping node, which cuts off what reaches past the
    // box. It is drawn above the background, which has the lower order of -1.
    clip_ = ClippingRectangleNode::create(Rect(Vec2(), size));
    if (!clip_) return false;
    addChild(clip_, 1);
    textLabel_ = Label::createWithSystemFont("", kDefaultFont, fontSize_);
    // A missing font is not fatal: the box is still created, and the code that uses the label
    // checks for null.
    if (textLabel_) {
        clip_->addChild(textLabel_);
    } else {
        QV_LOGE("edit box: no font to show the text with");
    }
    caret_ = LayerColor::create(Color4B(255, 255, 255, 255), kCaretWidth, fontSize_);
    if (!caret_) return false;
    caret_->setVisible(false);
    clip_->addChild(caret_, 1);
    // Comes after the parts are created, because it runs layoutParts, which sizes the background
    // and the clipping region.
    setContentSize(size);

    listener_ = EventListenerTouchOneByOne::create();
    // A touch claimed by onTouchBegan is not passed on to listeners behind the box.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) {
        if (t->getId() == touchId_) touchId_ = -1;
    };
    if (!EventDispatcher::getInstance().addNodeListener(listener_, this)) return false;
    refreshDisplay();
    return true;
}

void EditBox::setTextInputBridge(TextInputBridge* bridge) { g_bridge = bridge; }
TextInputBridge* EditBox::getTextInputBridge() { return g_bridge; }
EditBox* EditBox::getEditingBox() { return g_editing; }

// ---- content and look ----

void EditBox::setText(const std::string& text) {
    std::u32string cleaned = cleanTyped(text);
    // A single-line box keeps no line breaks: "a\r\nb" is stored as "a b". The delegate is not
    // told, since this is not the player's typing.
    if (inputMode_ == EditBoxInputMode::SingleLine) {
        for (char32_t& c : cleaned) {
            if (c == U'\n') c = U' ';
        }
    }
    text_ = encodeUtf8(cleaned);
    refreshDisplay();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshDisplay();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    fontName_ = fontName;
    // A size of 0 or less keeps the current one, and an empty name selects the default font on the
    // label while getFontName still returns the empty name.
    fontSize_ = fontSize > 0.0f ? fontSize : fontSize_;
    if (textLabel_) {
        textLabel_->setSystemFontName(fontName_.empty() ? kDefaultFont : fontName_);
        textLabel_->setSystemFontSize(fontSize_);
    }
    refreshDisplay();
}

void EditBox::setFontName(const std::string& fontName) { setFont(fontName, fontSize_); }
void EditBox::setFontSize(float fontSize) { setFont(fontName_, fontSize); }

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refreshDisplay();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    refreshDisplay();
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutParts();
}

void EditBox::layoutParts() {
    const Size size = getContentSize();
    if (background_) {
        background_->setContentSize(size);
        // The offset from the background's lower-left corner to its position. Using it as the new
        // position puts that corner at 0, 0 whatever the anchor: with position 0, 0 and box origin
        // -50, -20 the new position is 50, 20.
        const Vec2 fromBox = background_->getPosition() - background_->getBoundingBox().origin;
        background_->setPosition(fromBox);
    }
    if (clip_) clip_->setClippingRegion(Rect(Vec2(), size));
    refreshDisplay();
}

bool EditBox::isShowingPlaceholder() const { return text_.empty() && !isEditing(); }

const std::string& EditBox::getDisplayedText() const { return isShowingPlaceholder() ? placeholder_ : text_; }

void EditBox::refreshDisplay() {
    if (!textLabel_) return;
    const bool placeholder = isShowingPlaceholder();
    const Color3B& c = placeholder ? placeholderColor_ : fontColor_;
    textLabel_->setTextColor(Color4B(c.r, c.g, c.b, 255));
    textLabel_->setString(placeholder ? placeholder_ : text_);

    // Left-aligned and vertically centred; while typing, a text too long for the box shows its end.
    const Size size = getContentSize();
    const Rect box = textLabel_->getBoundingBox();
    float left = kTextPadding;
    // In a box 200 wide the text has 190 to fill. A text 250 wide gets left = 200 - 5 - 250 = -55,
    // so its right edge stands at 195 and its beginning is clipped.
    if (isEditing() && box.size.width > size.width - 2.0f * kTextPadding) {
        left = size.width - kTextPadding - box.size.width;
    }
    // Turns the wanted lower-left corner into a position, independent of the label's anchor.
    const Vec2 fromBox = textLabel_->getPosition() - box.origin;
    textLabel_->setPosition(Vec2(left, (size.height - box.size.height) * 0.5f) + fromBox);

    if (caret_) {
        const float height = std::min(fontSize_, size.height);
        caret_->setContentSize(Size(kCaretWidth, height));
        caret_->setColor(fontColor_);
        // One unit after the text, or at the left padding when there is none. The limit below
        // keeps the caret's full width inside the box.
        const float x = text_.empty() ? kTextPadding : left + box.size.width + 1.0f;
        caret_->setPosition(Vec2(std::min(x, size.width - kCaretWidth), (size.height - height) * 0.5f));
    }
}

void EditBox::showCaret(bool editing) {
    if (!caret_) return;
    caret_->setVisible(editing);
    // The caret starts visible and flips every half second until the timer is cancelled.
    if (editing) {
        schedule([this](float) { caret_->setVisible(!caret_->isVisible()); }, kCaretBlinkInterval, kCaretBlinkKey);
    } else {
        unschedule(kCaretBlinkKey);
    }
}

Label* EditBox::getTextLabel() const { return textLabel_; }

// ---- state ----

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) {
        // Forgets a touch in progress, so lifting the finger does not start editing.
        touchId_ = -1;
        if (isEditing()) stopEditing(true, false);
    }
}

bool EditBox::beginEditing() {
    if (!enabled_ || !isRunning()) return false;
    if (isEditing()) return true;
    // The box edited before is finished first, so its delegate gets the end and return calls
    // before this one opens the keyboard.
    if (g_editing) g_editing->finishEditing();
    g_editing = this;
    refreshDisplay();
    showCaret(true);
    // The bridge or delegate may release the box during the calls below; this reference keeps it
    // alive until the return.
    RefPtr<EditBox> keep(this);
    if (g_bridge) g_bridge->openKeyboard(this, text_, maxLength_, inputMode_ == EditBoxInputMode::SingleLine);
    // The bridge may already have ended the editing inside openKeyboard. Then no begin is reported
    // and the result is false.
    if (delegate_ && isEditing()) delegate_->editBoxEditingDidBegin(this);
    return isEditing();
}

void EditBox::stopEditing(bool report, bool returned) {
    if (!isEditing()) return;
    // Cleared before any outside call, so a nested stopEditing from the bridge or delegate returns
    // at once and the end is reported once. It also lets refreshDisplay bring back the
    // placeholder.
    g_editing = nullptr;
    refreshDisplay();
    showCaret(false);
    RefPtr<EditBox> keep(this);
    if (g_bridge) g_bridge->closeKeyboard(this);
    if (!report || !delegate_) return;
    delegate_->editBoxEditingDidEnd(this);
    // Checked again because the delegate may have unset itself in the call before.
    if (returned && delegate_) delegate_->editBoxReturn(this);
}

void EditBox::finishEditing() { stopEditing(true, true); }

void EditBox::textChangedByPlayer() {
    refreshDisplay();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

// With a limit of 5 and "abcd" in the box, typing "xy" stores "abcdx" and returns true. In a
// single-line box "ab\ncd" adds "ab", drops the rest and finishes; a lone line break finishes too
// but returns false, as nothing was added.
bool EditBox::insertText(const std::string& typed) {
    if (!isEditing()) return false;
    RefPtr<EditBox> keep(this);
    std::u32string current = decodeUtf8(text_);
    bool added = false;
    bool returned = false;
    for (char32_t c : cleanTyped(typed)) {
        // Tested before the length limit, so the return key still works in a full box.
        if (c == U'\n' && inputMode_ == EditBoxInputMode::SingleLine) {
            returned = true;
            break;
        }
        if (maxLength_ > 0 && current.size() >= static_cast<size_t>(maxLength_)) break;
        current.push_back(c);
        added = true;
    }
    if (added) {
        text_ = encodeUtf8(current);
        // One notice for the whole insertion, sent before any return is handled, so the delegate
        // sees the final text first.
        textChangedByPlayer();
    }
    // The delegate may have ended the editing while handling the change.
    if (returned && isEditing()) finishEditing();
    return added;
}

bool EditBox::deleteBackward() {
    if (!isEditing() || text_.empty()) return false;
    // Works on code points so that a multi-byte character is removed whole, not by its last byte.
    std::u32string current = decodeUtf8(text_);
    current.pop_back();
    text_ = encodeUtf8(current);
    RefPtr<EditBox> keep(this);
    textChangedByPlayer();
    return true;
}

// ---- touches ----

bool EditBox::hits(const Vec2& worldPoint) const {
    // A hidden ancestor hides the box too, so the whole parent chain must be visible.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const Size size = getContentSize();
    // Tested in the box's own space, so the box's place in the scene and its parents' transforms
    // are accounted for.
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool EditBox::onTouchBegan(Touch* touch) {
    const bool inside = hits(touch->getLocation());
    if (!inside) {
        // A touch elsewhere ends the editing; it goes on to whatever lies there.
        if (isEditing()) finishEditing();
        return false;
    }
    // A second finger is refused while the first is still held.
    if (!enabled_ || touchId_ >= 0) return false;
    touchId_ = touch->getId();
    return true;
}

void EditBox::onTouchEnded(Touch* touch) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    // The finger must also lift inside the box; dragging off it before letting go starts nothing.
    if (enabled_ && hits(touch->getLocation())) beginEditing();
}

void EditBox::onEnter() {
    Node::onEnter();
    // Registered again on entry: a cleanup (removal for good) drops the listener.
    if (listener_ && !listener_->isRegistered()) EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void EditBox::onExit() {
    // Leaving the scene closes the keyboard without telling the delegate, which may be going too.
    touchId_ = -1;
    // Does nothing when the box is not being edited, so leaving the scene does not close another
    // box's keyboard.
    stopEditing(false, false);
    Node::onExit();
}

}  // namespace engine
