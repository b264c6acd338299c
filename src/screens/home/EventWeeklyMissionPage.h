#pragma once
// The page of the weekly missions: seven day tabs and, for the selected day, one row per mission
// of the week. A week that changes while the page is open reloads the page.

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/TableView.h"

namespace engine {
class Sprite;
}
class EventWeeklyMissionConfigItem;
class LabelEx;
class TabCtrl;

class EventWeeklyMissionPage : public engine::Node,
                               public engine::TableViewDelegate,
                               public engine::TableViewDataSource {
public:
    static constexpr float WIDTH = 968;
    static constexpr float HEIGHT = 620;
    static constexpr int DAYS = 7;

    EventWeeklyMissionPage() = default;
    ~EventWeeklyMissionPage() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    // The rows of the week the document holds now.
    void updateData();
    void onTabCallback();
    // False, and the page reloaded, when the document's week is no longer the page's.
    bool checkWeek();

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    TabCtrl* getDayTabs() const { return tabs_; }
    engine::TableView* getTable() const { return table_; }
    LabelEx* getCountdown() const { return countdown_; }
    const std::vector<const EventWeeklyMissionConfigItem*>& getRows() const { return rows_; }
    int getWeek() const { return week_; }

private:
    bool initDayTabs();
    void layout();

    engine::Sprite* topBar_ = nullptr;
    TabCtrl* tabs_ = nullptr;
    engine::TableView* table_ = nullptr;
    LabelEx* title_ = nullptr;
    LabelEx* countdown_ = nullptr;
    std::vector<const EventWeeklyMissionConfigItem*> rows_;
    // The week the rows belong to: its number and start time.
    int week_ = 0;
    int64_t weekStart_ = 0;
};
