#pragma once
// The championship scene's season ranking: a scrolling table of all players with the player's
// own row fixed below it. It shows copies of the service's rows, so a new list replacing the
// service's own never leaves it pointing at freed rows; it reloads on CHAMPIONSHIP_RankLoad.

#include <vector>

#include "engine/ui/TableView.h"
#include "net/RankItemData.h"

class RankMyItem;

class ChampionshipRankPanel : public engine::Node,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr float ROW_HEIGHT = 82;
    static constexpr float OWN_ROW_HEIGHT = 90;

    // Auto-released, or null.
    static ChampionshipRankPanel* create(const engine::Size& size);
    explicit ChampionshipRankPanel(const engine::Size& size) : size_(size) {}
    ~ChampionshipRankPanel() override;

    bool init() override;
    void layout();
    void loadData();
    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTable() const { return table_; }
    RankMyItem* getOwnRow() const { return ownRow_; }
    const std::vector<RankItemData>& getRows() const { return rows_; }

private:
    engine::TableView* table_ = nullptr;
    RankMyItem* ownRow_ = nullptr;
    std::vector<RankItemData> rows_;
    RankItemData me_;
    engine::Size size_;
};
