#pragma once
// The achievement scene's page: one row per achievement kind of the configuration, in table
// order. The tab bar under the rows is built hidden and has no effect.

#include <vector>

#include "engine/ui/TableView.h"

class TabCtrl;

class AchievementPanel : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float TABLE_WIDTH = 1240;
    static const char* const TAB_CAPTIONS[5];

    // Auto-released, or null.
    static AchievementPanel* create(const engine::Size& size);
    explicit AchievementPanel(const engine::Size& size) : size_(size) {}
    ~AchievementPanel() override;

    bool init() override;
    void onTabCallback() {}

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    const std::vector<int>& getRows() const { return rows_; }
    engine::TableView* getTable() const { return table_; }
    TabCtrl* getTabBar() const { return tabBar_; }

private:
    bool initTabBar();

    engine::Size size_;
    std::vector<int> rows_;
    engine::TableView* table_ = nullptr;
    TabCtrl* tabBar_ = nullptr;
};
