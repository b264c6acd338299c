#pragma once
// The shape the shop's pages share: a node of the given size with one grid table view, whose
// cells the page builds in advance and keeps in display order, each held with a reference; the
// table is handed the kept cell of an index and a cell is never used for another row. Touching a
// cell does nothing (each cell has its own button).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/TableView.h"

class ShopGridPage : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    ShopGridPage() = default;
    ~ShopGridPage() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::TableView* getTableView() const { return table_; }
    const std::vector<engine::RefPtr<engine::TableViewCell>>& getCells() const { return cells_; }

protected:
    // A vertical grid filled from the top, added to the page under the node name; false when it
    // cannot be made.
    bool initGrid(const char* name, const engine::Size& viewSize, int cellsPerRow, const engine::Vec2& margin,
                  const engine::Vec2& border);
    // The old cells leave the table; the new ones are shown from the next reload.
    void replaceCells(std::vector<engine::RefPtr<engine::TableViewCell>> cells);

    engine::TableView* table_ = nullptr;
    std::vector<engine::RefPtr<engine::TableViewCell>> cells_;
};
