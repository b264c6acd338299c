#pragma once
// The rank scene's ranking page: the ranking tabs of a category, a scrolling table of the day's
// ranking of the selected tab, and the player's own row below it. Category 0 holds combat power,
// military rank and occupied area, category 1 survival and boss rush. The rows are read from
// RankService at every reload; after each tab change the scene is called back.

#include <functional>

#include "engine/ui/TableView.h"
#include "net/RankItemData.h"

namespace engine {
class Sprite;
}
class RankMyItem;
class TabCtrl;

class RankPanel : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using TabCallback = std::function<void(engine::Ref* sender)>;
    static constexpr int MIN_CELLS = 10;
    static constexpr float TABLE_WIDTH = 968;

    // Auto-released, or null.
    static RankPanel* create(const engine::Size& size);
    explicit RankPanel(const engine::Size& size) : size_(size) {}
    ~RankPanel() override;

    bool init() override;
    // Builds the tabs of a category; nothing when it is the shown one.
    void loadData(int category);
    void setTabCallback(TabCallback callback) { tabCallback_ = std::move(callback); }
    int getCurrentType() const;
    // Null when the service has no list of the type.
    const RankList* getCurrentData() const;
    engine::Node* createTabItemStatusNode(const char* image, int textId, int colour);
    void onTabCallback();
    void layout();
    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

    int getCategory() const { return category_; }
    TabCtrl* getTabs() const { return tabs_; }
    engine::TableView* getTable() const { return table_; }
    RankMyItem* getOwnRow() const { return ownRow_; }

private:
    engine::TableView* table_ = nullptr;
    TabCtrl* tabs_ = nullptr;
    engine::Size size_;
    engine::Sprite* side_ = nullptr;
    RankMyItem* ownRow_ = nullptr;
    TabCallback tabCallback_;
    int category_ = -1;
};
