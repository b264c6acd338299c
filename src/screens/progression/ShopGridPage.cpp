/*
 * Serves a table view from a vector of ready cells. A page calls initGrid once, then replaceCells
 * followed by reloadData on the table whenever its content changes.
 */
#include "screens/progression/ShopGridPage.h"

// The table holds plain pointers to this page as data source and delegate. They are cleared in
// case the table outlives the page through another reference.
ShopGridPage::~ShopGridPage() {
    if (table_ != nullptr) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
}

bool ShopGridPage::initGrid(const char* name, const engine::Size& viewSize, int cellsPerRow, const engine::Vec2& margin,
                            const engine::Vec2& border) {
    table_ = engine::TableView::create(this, viewSize);
    if (table_ == nullptr) return false;
    table_->setName(name);
    table_->setIgnoreAnchorPointForPosition(false);
    table_->setDelegate(this);
    table_->setCellsPerRow(cellsPerRow);
    table_->setCellMargin(margin);
    table_->setBorder(border);
    table_->setDirection(engine::ScrollDirection::Vertical);
    table_->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    addChild(table_);
    return true;
}

void ShopGridPage::replaceCells(std::vector<engine::RefPtr<engine::TableViewCell>> cells) {
    // The old cells are detached before the move drops their references; otherwise they would stay
    // attached to their parent, which could keep them alive and visible.
    for (auto& cell : cells_) cell->removeFromParent();
    cells_ = std::move(cells);
}

engine::Size ShopGridPage::tableCellSizeForIndex(engine::TableView*, int idx) {
    // With 5 cells the valid indexes are 0 to 4; others get an empty size here and a null cell
    // below.
    if (idx < 0 || idx >= static_cast<int>(cells_.size())) return engine::Size();
    return cells_[idx]->getContentSize();
}

engine::TableViewCell* ShopGridPage::tableCellAtIndex(engine::TableView*, int idx) {
    if (idx < 0 || idx >= static_cast<int>(cells_.size())) return nullptr;
    return cells_[idx].get();
}

int ShopGridPage::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(cells_.size()); }

void ShopGridPage::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
