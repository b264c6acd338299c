#pragma once
// The scrolling grid of every head icon the player may use: the extra icons of owned skins
// first, then the sixteen standard ones; the saved icon selected and new icons dotted.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

#include "screens/home/HeadItem.h"

class HeadPanel : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int STANDARD_ICONS = 16;
    static constexpr int COLUMNS = 4;

    HeadPanel() = default;
    ~HeadPanel() override;
    bool init() override;
    void layout();

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

    int getSelectedIdx() const { return selected_; }
    // -1 when no cell is selected.
    int getSelectedIconId() const;
    const std::vector<engine::RefPtr<HeadItem>>& getCells() const { return cells_; }
    engine::TableView* getTable() const { return table_; }

private:
    engine::TableView* table_ = nullptr;
    std::vector<engine::RefPtr<HeadItem>> cells_;
    int selected_ = -1;
    bool marked_ = false;
};
