/*
 * Shows a list of items as table cells and tracks which one is selected. loadData builds the cells
 * up front and the table asks for them through the data source methods, so the table never creates
 * or recycles a cell itself. Taps and the automatic first selection both go through select, which
 * moves the frame and runs the callback. init must succeed before data is loaded, as the table and
 * the frame are used unchecked there.
 */
#include "ui/ItemContainer.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/render/Sprite.h"
#include "ui/CommonItem.h"

using namespace engine;

ItemContainer::~ItemContainer() {
    if (table_ != nullptr) {
        // The table holds plain pointers to this object and may outlive it if something else
        // retains it.
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    ResourceManager::getInstance()->releaseResources(this);
}

bool ItemContainer::init() {
    if (!Node::init()) return false;
    // The size is zero until setContentSize supplies the real one.
    table_ = TableView::create(this, Size(0, 0));
    frame_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ITEM_SELECTED);
    if (table_ == nullptr || frame_ == nullptr) return false;
    table_->setDelegate(this);
    table_->setDirection(ScrollDirection::Vertical);
    table_->setVerticalFillOrder(TableFillOrder::TopDown);
    table_->setCellsPerRow(DEFAULT_COLUMNS);
    table_->setCellsPerColumn(0);
    addChild(table_);
    frame_->setScale(1.3f);
    frame_->setAnchorPoint(Vec2(0.5f, 1));
    frame_->setVisible(false);
    // Inside the table's container the frame scrolls along with the cells, and the high order
    // draws it over them.
    table_->getContainer()->addChild(frame_, 999);
    LayoutUtil::layoutParentCenter(table_, 0, 0);
    return true;
}

void ItemContainer::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // The size can be set before init has made the table.
    if (table_ == nullptr) return;
    table_->setViewSize(size);
    // A grid narrower than one cell still has one column.
    table_->setCellsPerRow(std::max(1, static_cast<int>(size.width / COLUMN_WIDTH)));
    table_->setCellsPerColumn(0);
    table_->reloadData();
    LayoutUtil::layoutParentCenter(table_, 0, 0);
}

void ItemContainer::loadData(const ItemAmounts& items) {
    cells_.clear();
    for (const ItemAmount& item : items) {
        RefPtr<CommonItem> cell(new (std::nothrow) CommonItem());
        if (!cell) continue;
        // A new object starts with one reference and the RefPtr adds its own. Dropping the first
        // leaves the RefPtr as sole owner, so a cell whose init fails is freed on continue.
        cell->release();
        if (!cell->init()) continue;
        cell->loadData(item.first, item.second, -1);
        // The cell's own touch handling would open the item card; with it off, the tap selects
        // through the table.
        cell->enableItemTouch(false);
        cells_.push_back(cell);
    }
    table_->reloadData();
    // Only an unset index picks the first cell; otherwise a reload keeps the index chosen earlier.
    // This selection also runs the callback.
    if (frameShown_ && !cells_.empty() && selected_ == -1) select(0);
}

void ItemContainer::select(int index) {
    selected_ = index;
    // An index outside the list hides the frame but is still stored and reported, so select(-1)
    // serves to clear the selection.
    if (index < 0 || index >= static_cast<int>(cells_.size())) {
        frame_->setVisible(false);
    } else {
        const Rect rect = table_->rectForIndex(index);
        // The frame's anchor is the middle of its top edge, so it is placed at the middle of the
        // cell's top edge.
        frame_->setPosition(rect.getMidX(), rect.getMaxY());
        frame_->setVisible(frameShown_);
    }
    if (callback_) callback_(this);
}

int ItemContainer::getSelectedItemId() const {
    CommonItem* cell = getItem(selected_);
    return cell != nullptr ? cell->getItemId() : 0;
}

CommonItem* ItemContainer::getItem(int index) const {
    if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
    return cells_[static_cast<size_t>(index)].get();
}

void ItemContainer::setSelectSpriteVisible(bool visible) {
    frameShown_ = visible;
    if (!visible) selected_ = -1;
}

void ItemContainer::setOverMove(bool overMove) { table_->setBounceable(overMove); }

Size ItemContainer::tableCellSizeForIndex(TableView*, int idx) {
    CommonItem* cell = getItem(idx);
    return cell != nullptr ? cell->getContentSize() : Size();
}

// Hands out the same object for an index each time; cells_ keeps it alive while it is scrolled out
// of view.
TableViewCell* ItemContainer::tableCellAtIndex(TableView*, int idx) { return getItem(idx); }

int ItemContainer::numberOfCellsInTableView(TableView*) { return static_cast<int>(cells_.size()); }

void ItemContainer::tableCellTouched(TableView*, TableViewCell* cell) { select(cell->getIdx()); }
