/*
 * Wraps a VipDetailItem in a full-screen popup and turns its pages with two arrows. The page holds
 * the shown level, and this view keeps no copy: the arrows read it, load the neighbouring level
 * and then call checkButtons() to update their own visibility.
 */
#include "screens/home/VipDetailView.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "config/VipRankConfig.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/LayerColor.h"
#include "screens/home/VipDetailItem.h"

using namespace engine;

namespace {
const Color4B BACKDROP(26, 32, 46, 255);
// Negative levels are turned down before the table is asked, so stepping left from level 0 finds
// no row.
bool hasRow(int level) { return level >= 0 && VipRankConfig::getConfig()->getItemByConfigId(level) != nullptr; }
}  // namespace

VipDetailView::~VipDetailView() { ResourceManager::getInstance()->releaseResources(this); }

bool VipDetailView::init() {
    if (!PopupBase::init()) return false;
    setName("vip_detail");
    setContentSize(Director::getInstance()->getWinSize());
    // A full-screen view: the scene and the popups below it do not show through.
    if (LayerColor* backdrop = LayerColor::create(BACKDROP, getContentSize().width, getContentSize().height))
        addChild(backdrop, -1);
    page_ = createAutoreleased<VipDetailItem>();
    if (page_ == nullptr) return false;
    addChild(page_);
    // Loads the player's own level first, because checkButtons() and layout() below work from the
    // filled page.
    page_->updateData();
    back_ = HighlightButton::create(TexturesConst::COMMON_BTN_BACK, [this](Ref*) { onClose(); });
    left_ = HighlightButton::create(TexturesConst::TURNPAGE_LEFT, [this](Ref*) { onLeft(); });
    right_ = HighlightButton::create(TexturesConst::TURNPAGE_RIGHT, [this](Ref*) { onRight(); });
    if (back_ == nullptr || left_ == nullptr || right_ == nullptr) return false;
    back_->setName("back");
    left_->setName("vip_left");
    right_->setName("vip_right");
    left_->setTouchScale(1.5f);
    right_->setTouchScale(1.5f);
    Menu* menu = Menu::create({back_, left_, right_});
    // The menu covers the view from its origin, so the arrows inside it share coordinates with the
    // page they are placed beside.
    menu->setContentSize(getContentSize());
    menu->setPosition(0, 0);
    addChild(menu, 1);
    title_ = LabelManager::createLabel(TextDefine::VIP_DETAIL, 1, 30, 0xFFFFFF, false);
    // The title is optional; layout() checks for it too.
    if (title_ != nullptr) addChild(title_);
    checkButtons();
    layout();
    return true;
}

void VipDetailView::layout() {
    if (page_ == nullptr) return;
    LayoutUtil::layoutParentCenter(page_);
    LayoutUtil::layoutParentLeftTop(back_);
    if (title_ != nullptr) LayoutUtil::layoutRight(title_, back_, 32, 0);
    LayoutUtil::layoutLeft(left_, page_, -32, 0);
    LayoutUtil::layoutRight(right_, page_, 32, 0);
}

// Must run after each page change. With rows 0 to 5, page 0 hides the left arrow, page 5 the right
// one, and pages between show both. A gap in the table also ends the paging there.
void VipDetailView::checkButtons() {
    if (page_ == nullptr) return;
    const int level = page_->getShownLevel();
    left_->setVisible(level > 0 && hasRow(level - 1));
    right_->setVisible(hasRow(level + 1));
}

// Checks the row again instead of relying on the hidden arrow, as this method is public.
// loadData() is used rather than updateData(), which would jump back to the player's level.
void VipDetailView::onLeft() {
    const int level = page_->getShownLevel();
    if (!hasRow(level - 1)) return;
    page_->loadData(level - 1);
    checkButtons();
}

void VipDetailView::onRight() {
    const int level = page_->getShownLevel();
    if (!hasRow(level + 1)) return;
    page_->loadData(level + 1);
    checkButtons();
}

void VipDetailView::onClose() { PopupBase::onClose(); }
