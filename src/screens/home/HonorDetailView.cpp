/*
 * Fills a popup with a grid of HonorDetailItem cells and serves as the table's data source and
 * delegate. The cell count comes from the rank configuration, and the lit state from the player's
 * honour level when a cell is requested. The order in init matters: setContentSize sizes the
 * panel, and initItems takes the table's size from that panel.
 */
#include "screens/home/HonorDetailView.h"

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "config/PlayerRankConfig.h"
#include "config/TextDefine.h"
#include "document/PlayerSaver.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/PlayerMgr.h"
#include "managers/StringManager.h"
#include "screens/home/HonorDetailItem.h"

using namespace engine;

// Detached so that a table still alive after this point cannot call back into a destroyed view.
HonorDetailView::~HonorDetailView() {
    if (table_ != nullptr) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
}

bool HonorDetailView::init() {
    if (!CommonPopup::init()) return false;
    setName("honour_table");
    okButton_->setVisible(false);
    setTitle(StringManager::getInstance()->getString(TextDefine::Rank_Detail));
    // Gives 1262 by 640. Less the borders of 26 and 102 the panel is 1236 by 538, and the table
    // 1234 by 536: six cells of 204 with five gaps of 2, and three rows of 172 with two gaps of
    // 10.
    setContentSize(Size(COLUMNS * 204 + 10 + 26 + 2, 3 * 172 + 20 + 102 + 2));
    initItems();
    layout();
    return true;
}

void HonorDetailView::setContentSize(const Size& size) {
    CommonPopup::setContentSize(size);
    if (infoBg_ != nullptr) infoBg_->setPreferredSize(Size(size.width - 26, size.height - 102));
}

void HonorDetailView::initItems() {
    const Size panel = infoBg_->getPreferredSize();
    table_ = TableView::create(this, Size(panel.width - 2, panel.height - 2));
    if (table_ == nullptr) return;
    table_->setDelegate(this);
    table_->setDirection(ScrollDirection::Vertical);
    table_->setCellsPerRow(COLUMNS);
    table_->setCellMargin(Vec2(2, 10));
    table_->setVerticalFillOrder(TableFillOrder::TopDown);
    infoBg_->addChild(table_);
    table_->reloadData();
}

void HonorDetailView::layout() {
    CommonPopup::layout();
    if (table_ != nullptr) LayoutUtil::layoutParentCenter(table_);
}

Size HonorDetailView::tableCellSizeForIndex(TableView*, int) { return Size(204, 172); }

// The count starts at 1, so an empty configuration still gives one cell. A highest medal of 12
// gives 12 cells, one of 20 is cut to 18.
int HonorDetailView::getMedalCount() {
    int medals = 1;
    for (const PlayerRankConfigItem* row : PlayerRankConfig::getConfig()->rows)
        medals = std::max(medals, row->getHonorRank());
    return std::min(medals, MEDAL_COUNT);
}

int HonorDetailView::numberOfCellsInTableView(TableView*) { return getMedalCount(); }

TableViewCell* HonorDetailView::tableCellAtIndex(TableView* table, int index) {
    const int current = PlayerMgr::getInstance()->getMetal(saverOf<PlayerSaver>()->getHonorLevel());
    auto* cell = dynamic_cast<HonorDetailItem*>(table->dequeueCell());
    if (cell == nullptr) cell = createAutoreleased<HonorDetailItem>();
    // Indexes count from 0 and medals from 1: with current at 5, the indexes 0 to 4 are lit, which
    // are medals 1 to 5.
    if (cell != nullptr) cell->loadData(index + 1, index < current);
    return cell;
}
