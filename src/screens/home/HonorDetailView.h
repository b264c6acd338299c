#pragma once
// The honour rank table: one cell per medal of the rank table (at most 18), in rows of six, lit up
// to the player's medal.

#include "engine/ui/TableView.h"
#include "ui/CommonPopup.h"

class HonorDetailView : public CommonPopup, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int MEDAL_COUNT = 18;
    // The medals the rank table names (its highest medal), from 1 to MEDAL_COUNT: no cell of the
    // table stays empty.
    static int getMedalCount();
    static constexpr int COLUMNS = 6;

    HonorDetailView() = default;
    ~HonorDetailView() override;
    bool init() override;
    void setContentSize(const engine::Size& size) override;
    void layout() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}

    engine::TableView* getTable() const { return table_; }

private:
    void initItems();

    engine::TableView* table_ = nullptr;
};
