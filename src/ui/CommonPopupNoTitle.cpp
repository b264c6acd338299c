/*
 * Builds a background and, as its sibling above it, a menu with the close button. Unlike
 * CommonPopup, setting the size also places the parts, so one call to setContentSize after init is
 * enough.
 */
#include "ui/CommonPopupNoTitle.h"

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;

CommonPopupNoTitle::~CommonPopupNoTitle() { ResourceManager::getInstance()->releaseResources(this); }

bool CommonPopupNoTitle::init() {
    if (!PopupBase::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::MINE_PANEL_BG, 256, 128, 16, 64, 190, 16);
    // Calls onClose virtually, so a subclass's override runs.
    closeButton_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](Ref*) { onClose(); });
    if (background_ == nullptr || closeButton_ == nullptr) return false;
    addChild(background_);
    menu_ = Menu::create({closeButton_});
    addChild(menu_, 1);
    menu_->setPosition(0, 0);
    menu_->setContentSize(getContentSize());
    return true;
}

void CommonPopupNoTitle::setContentSize(const Size& size) {
    PopupBase::setContentSize(size);
    // A size set before init reaches the popup alone; init later copies it to the menu.
    if (background_ == nullptr) return;
    background_->setPreferredSize(size);
    menu_->setContentSize(size);
    layoutCommon();
}

void CommonPopupNoTitle::layoutCommon() {
    if (background_ == nullptr) return;
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    // Placed in the menu's corner, which matches the background's because both take the popup's
    // size.
    LayoutUtil::layoutParentRightTop(closeButton_, -10, -7);
}
