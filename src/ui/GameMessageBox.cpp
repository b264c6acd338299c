/*
 * Builds a message box whose size follows its text and whose exits share one guarded close. The
 * constructor only stores the arguments; init then makes the buttons and the label, measures the
 * text, sets the content size and calls layout, in that order, because the button positions hang
 * on the finished plate. The OK button leads to onOK, while Cancel, the close button and onClose
 * lead to onCancel. Both end in closeWith, which runs the matching callback before the base popup
 * closes.
 */
#include "ui/GameMessageBox.h"

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/StringManager.h"

using namespace engine;

namespace {
// Lets setOkText find and remove the caption that an earlier call added.
constexpr int CAPTION_TAG = 256;
// The box widens to this for a text that the usual box cannot hold.
constexpr float WIDE_WIDTH = 760;
// Between the text and the edges of its plate.
constexpr float TEXT_MARGIN = 10;
// The box keeps this far from the visible screen's edges.
constexpr float SCREEN_MARGIN = 20;
}  // namespace

GameMessageBox* GameMessageBox::create(const std::string& text, int buttonType, Callback okCallback,
                                       Callback cancelCallback) {
    return createAutoreleased<GameMessageBox>(text, buttonType, std::move(okCallback), std::move(cancelCallback));
}

GameMessageBox::GameMessageBox(std::string text, int buttonType, Callback okCallback, Callback cancelCallback)
    : okCallback_(std::move(okCallback)),
      cancelCallback_(std::move(cancelCallback)),
      text_(std::move(text)),
      buttonType_(buttonType) {}

GameMessageBox::~GameMessageBox() = default;

// Both buttons come from here so that they share size, font and outline. The click is wrapped
// because the button passes a Ref that the handlers don't need.
HighlightButton* GameMessageBox::makeButton(int textId, std::function<void()> click) {
    HighlightButton* button = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                                Size(154, 66), [click](Ref*) { click(); });
    if (button == nullptr) return nullptr;
    button->setText(StringManager::getInstance()->getString(textId), 0, 36, 0xFDB239, Vec2(0, 0));
    button->setTextOutline(Color4B(0, 0, 0, 255), 1);
    return button;
}

bool GameMessageBox::init() {
    if (!CommonPopup::init()) return false;
    // Any type other than RETRY gets the OK caption, including a value outside the enum.
    HighlightButton* ok = makeButton(buttonType_ == RETRY ? TextDefine::RETRY : TextDefine::OK, [this] { onOK(); });
    if (ok == nullptr) return false;
    replaceOkButton(ok);
    if (buttonType_ == OK_CANCEL) {
        cancelButton_ = makeButton(TextDefine::CANCEL, [this] { onCancel(); });
        if (cancelButton_ == nullptr) return false;
        menu_->addChild(cancelButton_);
    }
    // Bound for each button type, so an OK-only box closed here runs the cancel callback, not the
    // OK one.
    closeButton_->setCallback([this](Ref*) { onCancel(); });

    textLabel_ = LabelManager::createLabel(text_, 0, 34, 0xFFFFEC, false);
    Size size(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    // Without a label the box still opens, at the default size.
    if (textLabel_ != nullptr) {
        textLabel_->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
        infoBg_->addChild(textLabel_);
        size = sizeForText();
    }
    setTitle(StringManager::getInstance()->getString(TextDefine::TIP));
    setContentSize(size);
    layout();
    return true;
}

Size GameMessageBox::sizeForText() {
    const Size visible = Director::getInstance()->getVisibleSize();
    // The limits never drop below the default size, even on a small screen. For the height this
    // also keeps the lower bound of the clamp below from exceeding the upper one, which std::clamp
    // does not allow. A visible width of 800 gives 800 - 2 * 20 = 760.
    const float mostWidth = std::max(DEFAULT_WIDTH, visible.width - 2 * SCREEN_MARGIN);
    const float mostHeight = std::max(DEFAULT_HEIGHT, visible.height - 2 * SCREEN_MARGIN);
    // The plate's inner width and height for a box of that size.
    const auto roomWide = [](float width) { return width - INFO_MARGIN_W - 2 * TEXT_MARGIN; };
    const auto roomHigh = [](float height) { return height - INFO_MARGIN_H - 2 * TEXT_MARGIN; };
    // Narrowed languages wrap at the plate's width as drawn.
    const float scaleX = textLabel_->getScaleX() > 0 ? textLabel_->getScaleX() : 1.0f;
    // Wraps the label for a box of the given width and returns the text's height as drawn.
    // Dimensions are in the label's own units, so the room is divided by the scale: 400 points at
    // scale 0.8 wrap at 500 units. Height 0 leaves the number of lines open. The label keeps the
    // wrap of the last call, so the last width tried must be the one returned.
    const auto wrapAt = [this, scaleX, &roomWide](float width) {
        textLabel_->setDimensions(roomWide(width) / scaleX, 0);
        return textLabel_->getContentSize().height * textLabel_->getScaleY();
    };
    Size size(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    float textHeight = wrapAt(size.width);
    // Widening comes before growing taller; a text that fits the usual box keeps the usual width.
    if (textHeight > roomHigh(size.height)) {
        size.width = std::min(WIDE_WIDTH, mostWidth);
        textHeight = wrapAt(size.width);
    }
    // Adds back the margins that roomHigh takes off, so a text between the limits fits its plate
    // exactly. A short text stays at the default height and a very long one stops at the screen
    // limit.
    size.height = std::clamp(textHeight + INFO_MARGIN_H + 2 * TEXT_MARGIN, DEFAULT_HEIGHT, mostHeight);
    // A text taller than the screen allows is drawn smaller.
    UIHelper::fitHeight(textLabel_, roomHigh(size.height));
    UIHelper::fitWidth(textLabel_, roomWide(size.width));
    return size;
}

void GameMessageBox::layout() {
    CommonPopup::layout();
    // Without the frame there is nothing to place the buttons against.
    if (background_ == nullptr) return;
    if (buttonType_ == OK_CANCEL && cancelButton_ != nullptr) {
        // The facing edges of the two buttons lie 20 points either side of the plate's middle, OK
        // on the left, which leaves a gap of 40. Both hang 10 points below the plate.
        LayoutUtil::layout(okButton_, 1, 1, infoBg_, 0.5f, 0, false, -20, -10);
        LayoutUtil::layout(cancelButton_, 0, 1, infoBg_, 0.5f, 0, false, 20, -10);
    } else {
        LayoutUtil::layout(okButton_, 0.5f, 1, infoBg_, 0.5f, 0, false, 0, -10);
    }
    if (textLabel_ != nullptr) LayoutUtil::layoutParentCenter(textLabel_, 0, 0);
}

// Ignores taps before the popup is armed and while it is already closing, so a second tap during
// the close does not run a callback again.
void GameMessageBox::closeWith(const Callback& callback) {
    if (!isArmed() || isClosing()) return;
    // The callback may drop the last outside reference to the box; this one keeps it alive until
    // the close has been started.
    RefPtr<GameMessageBox> keep(this);
    if (callback) callback(this);
    // Names the base class on purpose: the override of onClose would go to onCancel and so back
    // into this method.
    PopupBase::onClose();
}

void GameMessageBox::onOK() { closeWith(okCallback_); }

void GameMessageBox::onCancel() { closeWith(cancelCallback_); }

void GameMessageBox::onClose() { onCancel(); }

void GameMessageBox::setOkText(const std::string& text, int fontStyle, int rgb, int fontSize) {
    if (okButton_ == nullptr) return;
    // The button's own text is emptied and the previous caption removed first, so repeated calls
    // do not draw captions over each other.
    okButton_->setText(std::string());
    okButton_->removeChildByTag(CAPTION_TAG);
    LabelEx* caption = LabelManager::createLabel(text, fontStyle, fontSize, rgb, false);
    if (caption == nullptr) return;
    okButton_->addChild(caption, 2, CAPTION_TAG);
    LayoutUtil::layoutParentCenter(caption, 0, 0);
}

void GameMessageBox::setTitleText(const std::string& text) {
    setTitle(text);
    layout();
}
