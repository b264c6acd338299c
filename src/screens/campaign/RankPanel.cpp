/*
 * Turns two pieces of state, the category and the tab control's selected index, into the ranking
 * type that both the table and the own row show. loadData rebuilds the tabs and then runs
 * onTabCallback itself; later tab changes and the event for a loaded day ranking go through that
 * same method, so rows are refreshed in one place. The table asks this object for sizes, counts
 * and cells at each reload, and the records stay with RankService. loadData uses the tabs, the
 * table and the own row without checks, so init must have succeeded first.
 */
#include "screens/campaign/RankPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/render/Sprite.h"
#include "net/CommonServerService.h"
#include "net/RankService.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/RankCommonItem.h"
#include "screens/campaign/RankMyItem.h"

namespace {

constexpr float kTabsHeight = 54;
constexpr float kOwnRowHeight = 90;
constexpr float kRowHeight = 82;

struct Tab {
    int textId;
    const char* name;
};

// The order of the tabs is a contract with getCurrentType, which computes the ranking type from
// the tab's position: the first tab of category 0 is type 1, the second of category 1 is type 102.
// Moving an entry changes which ranking it opens. Any other category has no tabs.
std::vector<Tab> tabsOf(int category) {
    if (category == 0)
        return {{TextDefine::Combat_Power, "tab_power"},
                {TextDefine::Military_Rank, "tab_military"},
                {TextDefine::Occupied_Area, "tab_area"}};
    if (category == 1) return {{TextDefine::Survival, "tab_survival"}, {TextDefine::Boss_Rush, "tab_boss_rush"}};
    return {};
}

}  // namespace

RankPanel* RankPanel::create(const engine::Size& size) { return engine::createAutoreleased<RankPanel>(size); }

RankPanel::~RankPanel() {
    // The table was given this object as data source and delegate, so both are cleared before the
    // panel goes away; the table may not call into a destroyed object. It is null when init failed
    // early.
    if (table_ != nullptr) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
}

bool RankPanel::init() {
    if (!engine::Node::init()) return false;
    setContentSize(size_);
    tabs_ = TabCtrl::create();
    if (tabs_ == nullptr) return false;
    tabs_->setContentSize(engine::Size(386, kTabsHeight));
    addChild(tabs_);
    // The table gets what the tabs and the own row leave: with a panel height of 600 it is 600 -
    // 54 - 100 = 446 high. The 100 is the own row's 90 and 10 to spare.
    table_ = engine::TableView::create(this, engine::Size(TABLE_WIDTH, size_.height - kTabsHeight - 100));
    if (table_ == nullptr) return false;
    table_->setDelegate(this);
    table_->setIgnoreAnchorPointForPosition(false);
    table_->setBounceable(false);
    table_->setName("ranking");
    addChild(table_);
    ownRow_ = RankMyItem::create(engine::Size(TABLE_WIDTH, kOwnRowHeight));
    if (ownRow_ == nullptr) return false;
    addChild(ownRow_);
    // No tab maps to type 0; this is only a first fill, which the first loadData replaces.
    ownRow_->loadData(RankService::getInstance()->getDayMeData(0));
    side_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::RANK_TAB_SIDE);
    // The side piece lies under the tabs, not over the first one.
    if (side_ != nullptr) addChild(side_, -1);
    layout();
    return true;
}

// Each piece is placed against the one before it, from the bottom up, so the order of these calls
// matters: own row, table, tabs, side piece.
void RankPanel::layout() {
    LayoutUtil::layoutParentBottom(ownRow_);
    LayoutUtil::layoutTop(table_, ownRow_);
    LayoutUtil::layoutTopLeft(tabs_, table_);
    if (side_ != nullptr) LayoutUtil::layout(side_, 0, 0, tabs_, 0, 0, false);
}

engine::Node* RankPanel::createTabItemStatusNode(const char* image, int textId, int colour) {
    engine::Sprite* face = ResourceManager::getInstance()->createSprite(this, image);
    if (face == nullptr) return nullptr;
    if (LabelEx* label = LabelManager::createLabel(textId, 0, 28, colour, false)) {
        label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
        face->addChild(label);
        // The label must be a child of the face before it is centred in it, and is fitted first,
        // leaving 8 units on either side.
        UIHelper::fitWidth(label, face->getContentSize().width - 16);
        LayoutUtil::layoutParentCenter(label);
    }
    return face;
}

void RankPanel::loadData(int category) {
    // category_ starts at -1, so the first call for category 0 or 1 always builds. A repeated call
    // neither reloads the rows nor calls the scene back.
    if (category == category_) return;
    category_ = category;
    tabs_->clear();
    for (const Tab& tab : tabsOf(category)) {
        engine::Node* normal = createTabItemStatusNode(TexturesConst::RANK_TAB_OFF, tab.textId, 0xFFFFEC);
        engine::Node* selected = createTabItemStatusNode(TexturesConst::RANK_TAB_ON, tab.textId, 0xFED78B);
        if (normal == nullptr || selected == nullptr) continue;
        if (engine::MenuItemImage* item = tabs_->addTab(normal, selected, nullptr, nullptr)) item->setName(tab.name);
    }
    // Side by side: the rectangular tabs would hide each other's names if they overlapped.
    tabs_->layoutH(0, 0);
    UIDataCache* cache = UIDataCache::getInstance();
    // Each category remembers its own tab, so switching between them returns to the tab last used
    // there.
    const int remembered = category == 0   ? cache->getRankNormalTabIdx()
                           : category == 1 ? cache->getRankCombatTabIdx()
                                           : 0;
    tabs_->selected(remembered, false);
    tabs_->setCallback([this](engine::Ref*) { onTabCallback(); });
    // Called directly so that the table, the own row and the scene match the restored tab by the
    // time loadData returns.
    onTabCallback();
    layout();
}

int RankPanel::getCurrentType() const {
    const int index = tabs_->getSelectedIndex();
    // A negative index means that no tab is selected; the power ranking then stands in, as it does
    // for an unknown category.
    if (index < 0) return RankItemData::TYPE_POWER;
    if (category_ == 0) return index + 1;
    if (category_ == 1) return index + 101;
    return RankItemData::TYPE_POWER;
}

const RankList* RankPanel::getCurrentData() const {
    return RankService::getInstance()->getDayRankData(getCurrentType());
}

void RankPanel::onTabCallback() {
    const int index = tabs_->getSelectedIndex();
    UIDataCache* cache = UIDataCache::getInstance();
    // Only a real selection is remembered; a negative index would otherwise overwrite the stored
    // tab.
    if (category_ == 0 && index >= 0) cache->setRankNormalTabIdx(index);
    if (category_ == 1 && index >= 0) cache->setRankCombatTabIdx(index);
    table_->reloadData();
    ownRow_->loadData(RankService::getInstance()->getDayMeData(getCurrentType()));
    // Called last, when the rows already show the new type; the listener may ask getCurrentType
    // for it.
    if (tabCallback_) tabCallback_(this);
}

void RankPanel::onEnter() {
    engine::Node::onEnter();
    // Newly loaded rankings take the same path as a tab change, so the scene is called back then
    // too. The handler captures this object and is registered under it, which lets onExit remove
    // it again.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_dayrankLoaded, [this](engine::EventCustom*) { onTabCallback(); }, this);
    CommonServerService::getInstance()->saveProfile();
}

void RankPanel::onExit() {
    engine::Node::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
}

engine::Size RankPanel::tableCellSizeForIndex(engine::TableView*, int) { return engine::Size(TABLE_WIDTH, kRowHeight); }

int RankPanel::numberOfCellsInTableView(engine::TableView*) {
    const RankList* list = getCurrentData();
    // Short lists are filled up with empty rows: 3 records or no list at all give 10 cells, 25
    // records give 25.
    return std::max(list != nullptr ? static_cast<int>(list->size()) : 0, MIN_CELLS);
}

engine::TableViewCell* RankPanel::tableCellAtIndex(engine::TableView* table, int idx) {
    const RankList* list = getCurrentData();
    // Stays null for the filler rows past the end of the list.
    const RankItemData* record = nullptr;
    if (list != nullptr && idx >= 0 && idx < static_cast<int>(list->size()))
        record = (*list)[static_cast<size_t>(idx)].get();
    auto* row = dynamic_cast<RankCommonItem*>(table->dequeueCell());
    if (row == nullptr) row = RankCommonItem::create(engine::Size(TABLE_WIDTH, kRowHeight));
    // Also called with a null record, because a reused row still holds what it showed before.
    if (row != nullptr) row->loadData(record);
    return row;
}
