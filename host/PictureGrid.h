#pragma once
// A grid of package pictures in a table view: each cell a framed icon with its number. The grid
// is its own data source and keeps the farthest distance it has been scrolled from its start.

#include <string>
#include <vector>

#include "engine/ui/TableView.h"

namespace host {

class ShowcasePage;

class PictureGrid : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // The pictures are requested on behalf of the page that holds the grid.
    static PictureGrid* create(ShowcasePage* owner, std::vector<std::string> pictures, const engine::Size& viewSize,
                               int columns);

    engine::TableView* getTable() const { return table_; }
    float farthestScroll() const { return farthest_; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    ~PictureGrid() override;

private:
    void fillCell(engine::TableViewCell* cell, int idx);

    ShowcasePage* owner_ = nullptr;  // the grid's parent; lives longer than the grid's cells
    std::vector<std::string> pictures_;
    engine::Size cellSize_;
    engine::TableView* table_ = nullptr;  // a child
    engine::Vec2 start_;
    float farthest_ = 0.0f;
};

}  // namespace host
