#pragma once
// A scroll view that shows a list or a grid of cells asked from a data source.
//
// Only the cells whose place overlaps the view are in the container; a cell that scrolls out of
// sight leaves the container (without cleanup) and waits in a reuse queue, from which the data
// source may take it again with dequeueCell(). A data source may also keep its own cells and hand
// back the same cell for an index every time: the table then takes it out of the queue and never
// adds it twice. Handing one cell out for two indexes moves it to the later index.
//
// The layout (TableLayout.h): one cell per row by default; setCellsPerRow (vertical) or
// setCellsPerColumn (horizontal) make a grid, with setCellMargin between neighbours and setBorder
// around the cells. Vertical tables fill from the top unless told otherwise.
//
// A touch that begins on a cell and ends on it without dragging selects it (tableCellTouched);
// a drag only scrolls.

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableLayout.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

// Held without a reference, like the delegate.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of every cell, unless tableCellSizeForIndex says otherwise.
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    virtual Size tableCellSizeForIndex(TableView* table, int idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    // The cell to show at the index (a dequeued, new or kept cell); null shows nothing there.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int idx) = 0;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap on a shown cell.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    // A touch began on the cell, and the touch has ended or become a drag.
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    // The cell leaves the view for the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
};

class TableView : public ScrollView {
public:
    // A vertical table filled from the top. Null only when init fails.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);

    TableView();
    ~TableView() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // The cells in view follow a new view size; the layout itself waits for reloadData.
    void setViewSize(const Size& size) override;

    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setDelegate(TableViewDelegate* delegate);

    TableFillOrder getVerticalFillOrder() const { return params_.fillOrder; }
    void setVerticalFillOrder(TableFillOrder order) { params_.fillOrder = order; }
    // Grid settings take effect at the next reloadData.
    void setCellsPerRow(int count) { cellsPerRow_ = count; }
    int getCellsPerRow() const { return cellsPerRow_; }
    void setCellsPerColumn(int count) { cellsPerColumn_ = count; }
    int getCellsPerColumn() const { return cellsPerColumn_; }
    // Horizontal gap between columns, vertical gap between rows.
    void setCellMargin(const Vec2& margin) { params_.margin = margin; }
    const Vec2& getCellMargin() const { return params_.margin; }
    // Inset before the first and after the last cell: x left and right, y top and bottom.
    void setBorder(const Vec2& border) { params_.border = border; }
    const Vec2& getBorder() const { return params_.border; }

    // Asks the data source again for everything: every shown cell goes to the reuse queue, the
    // layout is rebuilt and the cells in view are asked for. The distance scrolled from the start
    // (the top, or the left) is kept as far as the new content allows; the first load starts there.
    void reloadData();
    // Asks the data source again for the cell of one index (when it is in view).
    void updateCellAtIndex(int idx);
    // A cell from the reuse queue (it stays alive until the end of the frame unless kept), or null.
    TableViewCell* dequeueCell();
    // The shown cell of the index, or null.
    TableViewCell* cellAtIndex(int idx) const;
    int numberOfCells() const { return static_cast<int>(layout_.slots.size()); }
    // The place of a cell in the container; an empty rectangle outside the range.
    Rect rectForIndex(int idx) const;
    // The index whose place holds the container point, or -1.
    int indexAtPoint(const Vec2& containerPoint) const;
    size_t reusableCellCount() const { return freeCells_.size(); }

protected:
    void onScrolled() override;
    bool handleTouchBegan(Touch* touch) override;
    void handleTouchMoved(Touch* touch) override;
    void handleTouchEnded(Touch* touch) override;
    void handleTouchCancelled(Touch* touch) override;

private:
    void computeLayout();
    void refreshVisibleCells();
    void refreshPass();
    void recycle(int idx);
    void placeCell(int idx);
    void clearTouchedCell(bool unhighlight);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    TableLayoutParams params_;
    int cellsPerRow_ = 1;
    int cellsPerColumn_ = 1;
    TableLayoutResult layout_;
    bool loaded_ = false;
    bool refreshing_ = false;
    bool refreshAgain_ = false;  // asked for while refreshing

    std::map<int, RefPtr<TableViewCell>> usedCells_;
    std::vector<RefPtr<TableViewCell>> freeCells_;
    RefPtr<TableViewCell> touchedCell_;
};

}  // namespace engine
