/*
 * Builds the popup's frame, title, close button and table, and feeds the table from its own list
 * of tiers. updateData fetches the tiers for the current season and reloads the table, which then
 * calls back for the count, the size and the cells. The cells come from RewardTierCells. While the
 * list scrolls, the table reports to scrollViewDidScroll, which pushes the offset back to the ends
 * of the list.
 */
#include "screens/campaign/RankRewardPopup.h"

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
#include "net/RankService.h"
#include "screens/campaign/RankRewardItem.h"
#include "screens/campaign/RewardTierCells.h"

namespace {
constexpr float kWidth = 600;
constexpr float kHeight = 678;
}  // namespace

RankRewardPopup* RankRewardPopup::create(int rankingType) {
    return engine::createAutoreleased<RankRewardPopup>(rankingType);
}

RankRewardPopup::~RankRewardPopup() {
    // The table points back to this popup in two roles; both are cleared so that it cannot call a
    // destroyed object.
    if (table_ != nullptr) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
}

bool RankRewardPopup::init() {
    if (!PopupBase::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    background_ = UIHelper::createScale9Sprite(TexturesConst::MINE_PANEL_BG, 256, 128, 16, 64, 190, 16);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(engine::Size(kWidth, kHeight));
    addChild(background_);
    // The frame's title bar names the tiers below it.
    if (LabelEx* title = LabelManager::createLabel(TextDefine::REWARD_PREVIEW, 2, 30, 0xFFFFFF, false)) {
        background_->addChild(title);
        LayoutUtil::layoutParentLeftTop(title, 24, -12);
    }
    closeButton_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](engine::Ref*) { onClose(); });
    if (closeButton_ != nullptr) {
        closeButton_->setName("close");
        // The menu starts at the popup's origin and has its full size, so that layout can place
        // the button against the popup's top-right corner.
        engine::Menu* menu = engine::Menu::create({closeButton_});
        menu->setPosition(0, 0);
        menu->setContentSize(getContentSize());
        addChild(menu, 1);
        closeMenu_ = menu;
    }
    table_ = engine::TableView::create(this, engine::Size(kWidth - 20, kHeight - 60));
    if (table_ == nullptr) return false;
    table_->setDelegate(this);
    table_->setIgnoreAnchorPointForPosition(false);
    table_->setName("reward_tiers");
    addChild(table_);
    // Must follow the creation of the table, or the tiers would be fetched without a reload.
    updateData();
    layout();
    return true;
}

void RankRewardPopup::updateData() {
    // Assigned before the reload, because the table's callbacks read tiers_.
    tiers_ = RankMgr::getInst()->getSeasonReward(RankService::getInstance()->getSeasonId(), rankingType_);
    if (table_ != nullptr) table_->reloadData();
}

void RankRewardPopup::layout() {
    if (background_ != nullptr) LayoutUtil::layoutParentCenter(background_);
    if (closeButton_ != nullptr) LayoutUtil::layoutParentRightTop(closeButton_, -5, -5);
    // The table starts 50 units below the top, clear of the title and the close button.
    if (table_ != nullptr) LayoutUtil::layoutParentTop(table_, 0, -50);
}

engine::Size RankRewardPopup::tableCellSizeForIndex(engine::TableView*, int) {
    return engine::Size(RankRewardItem::WIDTH, RankRewardItem::HEIGHT);
}

int RankRewardPopup::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(tiers_.size()); }

engine::TableViewCell* RankRewardPopup::tableCellAtIndex(engine::TableView* table, int idx) {
    return RewardTierCells::cellAt(table, tiers_, idx);
}

void RankRewardPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The offset runs from v - h (the last tier at the bottom) to 0 (the first at the top).
    engine::Vec2 offset = view->getContentOffset();
    // For a list taller than the view, v - h is negative. Ten tiers of 126 make h = 1260; with v =
    // 618 the offset may run from -642 to 0, so -700 becomes -642 and 30 becomes 0.
    const float h = view->getContentSize().height;
    const float v = view->getViewSize().height;
    bool moved = false;
    if (offset.y > 0) {
        offset.y = 0;
        moved = true;
    }
    if (v - h > offset.y) {
        offset.y = v - h;
        moved = true;
    }
    // An offset that was within the limits is not set again.
    if (moved) view->setContentOffset(offset);
}
