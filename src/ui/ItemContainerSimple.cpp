/*
 * Places item cells in rows by chaining each one to a neighbour placed before it. loadData
 * replaces the cells and lays them out with the current column count; setContentSize recounts the
 * columns from the first cell's size and lays out again. The count can only change while cells
 * exist, so the size has to be set after loading for the columns to match it.
 */
#include "ui/ItemContainerSimple.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "ui/CommonItem.h"

using namespace engine;

ItemContainerSimple::~ItemContainerSimple() = default;

void ItemContainerSimple::loadData(const ItemAmounts& items, int mode) {
    mode_ = mode;
    clear();
    for (const ItemAmount& item : items) {
        RefPtr<CommonItem> cell(new (std::nothrow) CommonItem());
        if (!cell) continue;
        cell->release();
        if (!cell->init()) continue;
        cell->loadData(item.first, item.second, -1);
        cells_.push_back(cell);
        addChild(cell.get());
    }
    layout();
}

void ItemContainerSimple::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (!cells_.empty()) {
        // The bounding box includes the cell's scale. Cells 100 wide in a width of 350 give 3
        // columns.
        const float width = cells_.front()->getBoundingBox().size.width;
        columns_ = width > 0 ? std::max(1, static_cast<int>(size.width / width)) : 1;
    }
    layout();
}

void ItemContainerSimple::clear() {
    for (auto& cell : cells_) cell->removeFromParent();
    cells_.clear();
}

void ItemContainerSimple::layout() {
    const int n = static_cast<int>(cells_.size());
    if (n == 0) return;
    CommonItem* first = cells_.front().get();
    if (mode_ == CENTRED) {
        // Fewer cells than columns are centred as a row of their own length. Five cells in three
        // columns make (5 + 2) / 3 = 2 rows, so the first cell moves one width left and half a
        // height up from the centre. A short last row starts at the left instead of being centred.
        const int columns = std::min(n, columns_);
        const int rows = (n + columns - 1) / columns;
        const Size box = first->getBoundingBox().size;
        LayoutUtil::layoutParentCenter(first, -box.width * 0.5f * (columns - 1), box.height * 0.5f * (rows - 1));
    } else {
        LayoutUtil::layoutParentLeftTop(first, 0, 0);
    }
    // Runs in ascending order because each cell needs its neighbour in place. With three columns,
    // cell 3 goes below cell 0 and cell 4 to the right of cell 3.
    for (int i = 1; i < n; ++i) {
        if (i % columns_ != 0) {
            LayoutUtil::layoutRight(cells_[static_cast<size_t>(i)].get(), cells_[static_cast<size_t>(i - 1)].get(), 0,
                                    0);
        } else {
            LayoutUtil::layoutBottom(cells_[static_cast<size_t>(i)].get(),
                                     cells_[static_cast<size_t>(i - columns_)].get(), 0, 0);
        }
    }
}
