/*
 * Builds the frame as a tree: the background holds the info panel, the title and a menu, and the
 * menu holds the two buttons. Creating, sizing and placing are separate steps: init calls neither
 * setContentSize nor layout, and setContentSize does not place the parts, so layout has to follow
 * a change of size.
 */
#include "ui/CommonPopup.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/StringManager.h"

using namespace engine;

CommonPopup::~CommonPopup() { ResourceManager::getInstance()->releaseResources(this); }

bool CommonPopup::init() {
    if (!PopupBase::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::COMMON_POPUP_BG, 460, 128, 244, 75, 190, 25);
    infoBg_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (background_ == nullptr || infoBg_ == nullptr) return false;
    background_->setPreferredSize(Size(DEFAULT_WIDTH, DEFAULT_HEIGHT));
    addChild(background_);
    infoBg_->setPreferredSize(Size(DEFAULT_WIDTH - INFO_MARGIN_W, DEFAULT_HEIGHT - 164));
    background_->addChild(infoBg_);

    // The callbacks make virtual calls, so a subclass that overrides onClose or onOK is reached by
    // the buttons.
    closeButton_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](Ref*) { onClose(); });
    okButton_ = HighlightButton::create(TexturesConst::COMMON_GRADIENT_BTN, [this](Ref*) { onOK(); });
    if (closeButton_ == nullptr || okButton_ == nullptr) return false;
    okButton_->setText(StringManager::getInstance()->getString(TextDefine::OK), 0, 30, 0xFDB239, Vec2(0, 0));
    closeButton_->setTouchScale(2.0f);
    okButton_->setName("ok");
    closeButton_->setName("close");
    menu_ = Menu::create({okButton_, closeButton_});
    background_->addChild(menu_, 1);

    title_ = LabelManager::createLabel(std::string(), 2, 30, 0xFFFFFF, false);
    // A missing title does not fail init, which is why setTitle and layout test for it.
    if (title_ != nullptr) background_->addChild(title_);
    return true;
}

void CommonPopup::setContentSize(const Size& size) {
    PopupBase::setContentSize(size);
    // Calls that arrive before init has built the background change only the popup's own size.
    if (background_ == nullptr) return;
    background_->setPreferredSize(size);
    infoBg_->setPreferredSize(Size(size.width - INFO_MARGIN_W, size.height - INFO_MARGIN_H));
    // The menu covers the whole background, because the close button is placed in the corner of
    // its parent, the menu.
    menu_->setContentSize(background_->getContentSize());
    menu_->setPosition(0, 0);
}

void CommonPopup::layout() {
    if (background_ == nullptr) return;
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    LayoutUtil::layoutParentTop(infoBg_, 0, -80);
    LayoutUtil::layoutParentRightTop(closeButton_, -15, -25);
    // Hangs from the info panel, so the panel must be in place first. The button may be null after
    // replaceOkButton.
    if (okButton_ != nullptr) LayoutUtil::layoutBottom(okButton_, infoBg_, 0, -10);
    if (title_ != nullptr) LayoutUtil::layoutParentLeftTop(title_, 24, -12);
}

void CommonPopup::onOK() { CommonPopup::onClose(); }

void CommonPopup::onClose() { PopupBase::onClose(); }

void CommonPopup::setTitle(const std::string& text) {
    if (title_ != nullptr) title_->setString(text);
}

// The new button brings its own callback, text and name; nothing is copied from the old one. It
// gets its place at the next layout.
void CommonPopup::replaceOkButton(HighlightButton* button) {
    if (okButton_ != nullptr) menu_->removeChild(okButton_);
    okButton_ = button;
    if (button != nullptr) menu_->addChild(button);
}
