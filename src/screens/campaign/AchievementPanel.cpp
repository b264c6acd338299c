/*
 * Shows the achievement kinds as rows of a table that reuses its cells. The panel is the table's
 * data source and delegate: init makes the table, fetches the kinds, then reloads, and the table
 * asks back for the count, the size and each cell. Rows keep no lasting tie to a kind, so a cell
 * is loaded anew each time it is handed out.
 */
#include "screens/campaign/AchievementPanel.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "engine/render/Sprite.h"
#include "managers/AchievementMgr.h"
#include "screens/campaign/AchievementItem.h"

const char* const AchievementPanel::TAB_CAPTIONS[5] = {"ALL", "SHOOTING", "UPGRADE", "PACKAGE", "SUIT"};

namespace {

// A tab face: the tab background with the state image and the caption centred on it.
engine::Node* tabFace(engine::Node* owner, const char* state, const char* caption, int rgb) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(owner, TexturesConst::BACKPACK_TAB_BG);
    if (background == nullptr) return nullptr;
    // A missing state image or caption only leaves the face plainer; the face is null just when
    // its background is missing.
    if (engine::Sprite* image = resources->createSprite(owner, state)) {
        background->addChild(image);
        LayoutUtil::layoutParentCenter(image);
    }
    if (LabelEx* label = LabelManager::createLabel(caption, 0, 30, rgb, false)) {
        label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
        background->addChild(label);
        LayoutUtil::layoutParentCenter(label);
    }
    return background;
}

}  // namespace

AchievementPanel* AchievementPanel::create(const engine::Size& size) {
    return engine::createAutoreleased<AchievementPanel>(size);
}

AchievementPanel::~AchievementPanel() {
    // The table is a child and goes with the base class, after this part of the panel is gone.
    // Detaching it here keeps it from calling back into a half-destroyed panel.
    if (table_ != nullptr) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
}

bool AchievementPanel::init() {
    if (!engine::Node::init()) return false;
    setContentSize(size_);
    table_ = engine::TableView::create(this, engine::Size(TABLE_WIDTH, size_.height));
    if (table_ == nullptr) return false;
    table_->setDelegate(this);
    table_->setCellMargin(engine::Vec2(0, 4));
    table_->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table_->setName("achievements");
    addChild(table_);
    LayoutUtil::layoutParentTop(table_);
    if (!initTabBar()) return false;
    // The kinds must be in place before the reload, since the table's row count comes from rows_.
    rows_ = AchievementMgr::getInstance()->getItems();
    table_->reloadData();
    return true;
}

bool AchievementPanel::initTabBar() {
    tabBar_ = TabCtrl::create();
    if (tabBar_ == nullptr) return false;
    tabBar_->setContentSize(engine::Size(680, 78));
    for (const char* caption : TAB_CAPTIONS) {
        engine::Node* normal = tabFace(this, TexturesConst::BACKPACK_TAB_NORMAL, caption, 0xFFFFEC);
        engine::Node* selected = tabFace(this, TexturesConst::BACKPACK_TAB_SELECTED, caption, 0xFDB239);
        // A tab needs both faces; if one is missing, that caption is skipped and the rest are
        // still added.
        if (normal != nullptr && selected != nullptr) tabBar_->addTab(normal, selected, nullptr, nullptr);
    }
    tabBar_->layoutH(0, 0);
    // The first tab is selected before the callback is set, so this selection does not reach
    // onTabCallback.
    tabBar_->selected(0, false);
    tabBar_->setCallback([this](engine::Ref*) { onTabCallback(); });
    tabBar_->setVisible(false);
    addChild(tabBar_);
    LayoutUtil::layoutParentBottom(tabBar_);
    return true;
}

engine::Size AchievementPanel::tableCellSizeForIndex(engine::TableView*, int) {
    return engine::Size(AchievementItem::WIDTH, AchievementItem::HEIGHT);
}

int AchievementPanel::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(rows_.size()); }

engine::TableViewCell* AchievementPanel::tableCellAtIndex(engine::TableView* table, int idx) {
    if (idx < 0 || idx >= static_cast<int>(rows_.size())) return nullptr;
    // With no cell to reuse the cast gives null and a new row is made. A reused one still shows
    // its former kind until loadData runs.
    auto* row = dynamic_cast<AchievementItem*>(table->dequeueCell());
    if (row == nullptr) row = engine::createAutoreleased<AchievementItem>();
    if (row == nullptr) return nullptr;
    row->loadData(rows_[static_cast<size_t>(idx)]);
    return row;
}
