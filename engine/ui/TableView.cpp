/*
 * Shows a long list with cell nodes only for the slots that overlap the view. reloadData asks the
 * data source for every size, lays out all slots and restores the scroll position; each offset
 * change then leads through onScrolled to refreshVisibleCells. A cell is either in usedCells_,
 * keyed by its index, or waits in freeCells_ for dequeueCell; recycle and placeCell move it
 * between the two. Data source and delegate calls may change the table while it is working, so the
 * code takes references and checks its state again after them. A touch on a cell is remembered in
 * touchedCell_ until it becomes a tap, a drag or a cancel.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

// Shares an area with the other rectangle (touching edges do not count).
bool overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict: a row from y 100 to 150 does not overlap a view from 0 to 100,
    // so it gets no cell yet.
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

}  // namespace

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    return createAutoreleasedWith<TableView>([&](TableView& table) {
        table.setDataSource(dataSource);
        return table.initWithViewSize(viewSize, container);
    });
}

TableView::TableView() = default;
TableView::~TableView() = default;

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(ScrollDirection::Vertical);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    // The base keeps its own pointer for scroll and zoom events, while tableDelegate_ serves the
    // cell events; both must be set together.
    ScrollView::setDelegate(delegate);
}

void TableView::setViewSize(const Size& size) {
    ScrollView::setViewSize(size);
    // A larger view can uncover slots without any change of offset, and then onScrolled would not
    // bring their cells.
    refreshVisibleCells();
}

// ---- layout ----

void TableView::computeLayout() {
    const int count = dataSource_ ? std::max(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    std::vector<Size> sizes;
    sizes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Sizes are asked for every index, visible or not, so this call should be cheap. Negative
        // sizes count as 0.
        Size size = dataSource_->tableCellSizeForIndex(this, i);
        size.width = std::max(0.0f, size.width);
        size.height = std::max(0.0f, size.height);
        sizes.push_back(size);
    }
    params_.horizontal = getDirection() == ScrollDirection::Horizontal;
    params_.perLine = params_.horizontal ? cellsPerColumn_ : cellsPerRow_;
    layout_ = layoutTableCells(params_, sizes, getViewSize());
}

Rect TableView::rectForIndex(int idx) const {
    if (idx < 0 || idx >= numberOfCells()) return Rect();
    return layout_.slots[static_cast<size_t>(idx)];
}

int TableView::indexAtPoint(const Vec2& containerPoint) const {
    // Tests the slots in index order; a point in a gap or the border gives -1.
    for (size_t i = 0; i < layout_.slots.size(); ++i) {
        if (layout_.slots[i].containsPoint(containerPoint)) return static_cast<int>(i);
    }
    return -1;
}

void TableView::reloadData() {
    clearTouchedCell(true);
    while (!usedCells_.empty()) recycle(usedCells_.begin()->first);

    // Both are read before the new size is set, because setContentSize clamps the offset again.
    const Size oldContent = getContentSize();
    const Vec2 oldOffset = getContentOffset();
    computeLayout();
    ScrollView::setContentSize(layout_.contentSize);

    // Keep the distance from the start edge: the left for horizontal tables, the top for tables
    // filled from the top, the bottom otherwise.
    Vec2 offset = oldOffset;
    const bool fromTop = !params_.horizontal && params_.fillOrder == TableFillOrder::TopDown;
    if (!loaded_) {
        offset = fromTop ? getMinContainerOffset() : Vec2();
    } else if (fromTop) {
        const float scale = getContainer() ? getContainer()->getScaleY() : 1.0f;
        // Offsets count from the bottom, so growth must be subtracted to hold the top still. In a
        // view 300 high, content of 1000 shows its top at -700; when it grows to 1200 the result
        // is -700 - 200 = -900, again the top. The scale turns content units into offset units.
        offset.y = oldOffset.y + (oldContent.height - layout_.contentSize.height) * scale;
    }
    loaded_ = true;
    stopScrolling();
    // applyOffset refreshes the cells through onScrolled when the container moved; when it did
    // not, the new layout still needs its cells.
    if (!applyOffset(clampOffset(offset))) refreshVisibleCells();
}

// ---- cells ----

void TableView::onScrolled() {
    refreshVisibleCells();
    ScrollView::onScrolled();
}

void TableView::recycle(int idx) {
    auto it = usedCells_.find(idx);
    if (it == usedCells_.end()) return;
    // Erasing the map entry may drop the last other reference. The entry goes before the delegate
    // is called, so a nested recycle of this index finds nothing.
    RefPtr<TableViewCell> cell = it->second;
    usedCells_.erase(it);
    if (touchedCell_.get() == cell.get()) clearTouchedCell(true);
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell.get());
    // The cell may have been moved to another parent, which is left alone. Passing false skips the
    // cleanup, which would drop the cell's listeners although it is to be used again.
    if (cell->getParent() == getContainer()) cell->removeFromParent(false);
    cell->reset();
    freeCells_.push_back(cell);
}

void TableView::placeCell(int idx) {
    TableViewCell* given = dataSource_->tableCellAtIndex(this, idx);
    // The data source may have reloaded the table meanwhile.
    if (!given || idx >= numberOfCells() || usedCells_.count(idx)) return;
    RefPtr<TableViewCell> cell(given);

    // A cell that the data source keeps may still wait in the queue, or show another index.
    freeCells_.erase(std::remove_if(freeCells_.begin(), freeCells_.end(),
                                    [&](const RefPtr<TableViewCell>& c) { return c.get() == cell.get(); }),
                     freeCells_.end());
    // A node can stand in only one place, so the earlier index loses its entry and a later refresh
    // asks for it again.
    for (auto it = usedCells_.begin(); it != usedCells_.end(); ++it) {
        if (it->second.get() == cell.get()) {
            QV_LOGW("table view: one cell handed out for indexes %d and %d", it->first, idx);
            usedCells_.erase(it);
            break;
        }
    }

    Node* container = getContainer();
    if (cell->getParent() != container) {
        if (cell->getParent()) cell->removeFromParent(false);
        container->addChild(cell.get());
    }
    cell->setIdx(idx);
    const Rect slot = layout_.slots[static_cast<size_t>(idx)];
    Vec2 position = slot.origin;
    if (!cell->isIgnoreAnchorPointForPosition()) {
        const Vec2 anchor = cell->getAnchorPointInPoints();
        // The slot's origin is the cell's bottom-left corner, but a position refers to the anchor.
        // A cell of 100 by 40 with a centred anchor and scale 1 is therefore moved by (50, 20).
        position += Vec2(anchor.x * cell->getScaleX(), anchor.y * cell->getScaleY());
    }
    cell->setPosition(position);
    usedCells_[idx] = cell;
}

void TableView::refreshVisibleCells() {
    if (refreshing_) {
        // A data source reloaded or scrolled the table from inside a cell request.
        refreshAgain_ = true;
        return;
    }
    if (!getContainer()) return;
    refreshing_ = true;
    RefPtr<TableView> keep(this);
    // A data source that keeps changing the table while asked gets a few passes, not a loop.
    for (int pass = 0; pass < 4; ++pass) {
        refreshAgain_ = false;
        refreshPass();
        if (!refreshAgain_) break;
    }
    refreshing_ = false;
}

void TableView::refreshPass() {
    const Rect visible = visibleRectInContainer();
    // Collected first, because recycle erases from the map being walked.
    std::vector<int> gone;
    for (const auto& [idx, cell] : usedCells_) {
        const bool inRange = idx < numberOfCells();
        if (!inRange || !overlaps(visible, layout_.slots[static_cast<size_t>(idx)]) ||
            cell->getParent() != getContainer()) {
            gone.push_back(idx);
        }
    }
    // Done before new cells are requested, so that a row leaving the view can be dequeued for the
    // one coming in.
    for (int idx : gone) recycle(idx);
    if (!dataSource_) return;
    // The count is read on each turn, since placeCell may run a data source that reloads the
    // table.
    for (int i = 0; i < numberOfCells() && !refreshAgain_; ++i) {
        if (!overlaps(visible, layout_.slots[static_cast<size_t>(i)]) || usedCells_.count(i)) continue;
        placeCell(i);
    }
}

void TableView::updateCellAtIndex(int idx) {
    if (idx < 0 || idx >= numberOfCells() || !dataSource_ || !getContainer()) return;
    // An index out of view needs no work: its cell is requested when it scrolls in.
    if (!overlaps(visibleRectInContainer(), layout_.slots[static_cast<size_t>(idx)])) return;
    recycle(idx);
    placeCell(idx);
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    // Takes the cell that has waited longest, so after updateCellAtIndex the data source may get a
    // different node from the one just recycled.
    RefPtr<TableViewCell> cell = freeCells_.front();
    freeCells_.erase(freeCells_.begin());
    // Alive until the end of the frame for a data source that does not keep it.
    cell->retain();
    cell->autorelease();
    return cell.get();
}

TableViewCell* TableView::cellAtIndex(int idx) const {
    auto it = usedCells_.find(idx);
    return it == usedCells_.end() ? nullptr : it->second.get();
}

// ---- touches ----

void TableView::clearTouchedCell(bool unhighlight) {
    if (!touchedCell_) return;
    RefPtr<TableViewCell> cell = std::move(touchedCell_);
    // Emptied before the delegate call, so a nested call returns at once and the cell is not
    // unhighlighted twice.
    touchedCell_ = nullptr;
    if (unhighlight && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell.get());
}

bool TableView::handleTouchBegan(Touch* touch) {
    if (!ScrollView::handleTouchBegan(touch)) return false;
    clearTouchedCell(true);
    const Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
    // A point outside all slots looks up -1, which is never a key, so no cell is highlighted.
    auto it = usedCells_.find(indexAtPoint(point));
    if (it != usedCells_.end()) {
        touchedCell_ = it->second;
        if (tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_.get());
    }
    return true;
}

void TableView::handleTouchMoved(Touch* touch) {
    RefPtr<TableView> keep(this);
    ScrollView::handleTouchMoved(touch);
    // Once the touch drags it can no longer be a tap, so the highlight goes now and not at the
    // release.
    if (isDragging()) clearTouchedCell(true);
}

void TableView::handleTouchEnded(Touch* touch) {
    RefPtr<TableView> keep(this);
    // Read before the base handles the release, because both describe the touch that is still
    // held.
    const bool tapped = isTouching() && !isDragging();
    RefPtr<TableViewCell> cell = touchedCell_;
    ScrollView::handleTouchEnded(touch);
    if (!cell) return;
    clearTouchedCell(true);
    if (!tapped || cell->getParent() != getContainer()) return;
    const Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
    // A finger can cross into a neighbour without dragging: starting 4 units from the edge and
    // moving 6 stays under the default threshold of 10. Such a release is not a tap on either
    // cell.
    if (indexAtPoint(point) != cell->getIdx()) return;
    if (tableDelegate_) tableDelegate_->tableCellTouched(this, cell.get());
}

void TableView::handleTouchCancelled(Touch* touch) {
    RefPtr<TableView> keep(this);
    ScrollView::handleTouchCancelled(touch);
    clearTouchedCell(true);
}

}  // namespace engine
