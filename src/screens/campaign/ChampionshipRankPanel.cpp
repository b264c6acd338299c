/*
 * Feeds a table view from a private copy of the season ranking and keeps a separate row for the
 * player below it. loadData() refills the copy and then has the table ask again for its count and
 * cells, which the data source methods answer from that copy. The same path runs once from init()
 * and again for each ranking event received between onEnter() and onExit().
 */
#include "screens/campaign/ChampionshipRankPanel.h"

#include <algorithm>

#include "base/CustomEventMgr.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/util/EventDef.h"
#include "net/ChampionshipService.h"
#include "screens/campaign/RankCommonItem.h"
#include "screens/campaign/RankMyItem.h"

ChampionshipRankPanel* ChampionshipRankPanel::create(const engine::Size& size) {
    return engine::createAutoreleased<ChampionshipRankPanel>(size);
}

ChampionshipRankPanel::~ChampionshipRankPanel() {
    // The table holds plain pointers to this panel as data source and delegate, so both are
    // cleared in case something else keeps the table alive longer.
    if (table_ != nullptr) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
}

bool ChampionshipRankPanel::init() {
    if (!engine::Node::init()) return false;
    setContentSize(size_);
    table_ = engine::TableView::create(this, engine::Size(size_.width, size_.height - OWN_ROW_HEIGHT));
    if (table_ == nullptr) return false;
    table_->setDelegate(this);
    table_->setBounceable(false);
    table_->setIgnoreAnchorPointForPosition(false);
    table_->setName("season_ranking");
    addChild(table_);
    ownRow_ = RankMyItem::create(engine::Size(810, OWN_ROW_HEIGHT));
    if (ownRow_ == nullptr) return false;
    addChild(ownRow_);
    ownRow_->loadData(nullptr);
    // Needs both the table and the own row, since loadData() uses them without a null check.
    loadData();
    layout();
    return true;
}

void ChampionshipRankPanel::layout() {
    LayoutUtil::layoutParentBottom(ownRow_);
    // The table stands on the own row, so that row has to be placed first.
    LayoutUtil::layoutTop(table_, ownRow_);
}

void ChampionshipRankPanel::loadData() {
    ChampionshipService* service = ChampionshipService::getInst();
    // Null entries are skipped, so an index here can differ from the one in the service's list:
    // entries A, null, B become rows 0 and 1.
    rows_.clear();
    for (const auto& row : service->getGlobalList())
        if (row) rows_.push_back(*row);
    me_ = service->getMeRank();
    ownRow_->loadData(&me_);
    // Comes after the refill because the table takes its row count from rows_.
    table_->reloadData();
}

void ChampionshipRankPanel::onEnter() {
    engine::Node::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::CHAMPIONSHIP_RankLoad, [this](engine::EventCustom*) { loadData(); }, this);
}

void ChampionshipRankPanel::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    engine::Node::onExit();
}

engine::Size ChampionshipRankPanel::tableCellSizeForIndex(engine::TableView*, int) {
    return engine::Size(size_.width, ROW_HEIGHT);
}

int ChampionshipRankPanel::numberOfCellsInTableView(engine::TableView*) {
    // The rows there are: no empty plates under a short ranking.
    return static_cast<int>(rows_.size());
}

engine::TableViewCell* ChampionshipRankPanel::tableCellAtIndex(engine::TableView* table, int idx) {
    // An index out of range gives a null record instead of a read past the end. The pointer leads
    // into rows_, so it holds only until the next loadData().
    const RankItemData* record =
        idx >= 0 && idx < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(idx)] : nullptr;
    // The cast gives null both for an empty reuse queue and for a cell of another type; a new row
    // is made in either case.
    auto* row = dynamic_cast<RankCommonItem*>(table->dequeueCell());
    if (row == nullptr) row = RankCommonItem::create(engine::Size(size_.width, ROW_HEIGHT));
    if (row != nullptr) row->loadData(record);
    return row;
}
