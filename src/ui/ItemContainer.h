#pragma once
// A scrolling grid of item cells with a selection frame and a selection callback (the store's
// tabs, the daily sign-in page). A tap on a cell selects it instead of opening the item card.

#include <functional>
#include <vector>

#include "document/ItemAmount.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/TableView.h"

namespace engine {
class Sprite;
}
class CommonItem;

class ItemContainer : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using Callback = std::function<void(engine::Ref*)>;
    static constexpr float COLUMN_WIDTH = 162;
    static constexpr int DEFAULT_COLUMNS = 5;

    ItemContainer() = default;
    ~ItemContainer() override;

    bool init() override;
    // Columns: the whole number of 162-point columns that fit, at least one.
    void setContentSize(const engine::Size& size) override;
    void loadData(const ItemAmounts& items);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void select(int index);
    int getSelectedIndex() const { return selected_; }
    // 0 when nothing valid is selected.
    int getSelectedItemId() const;
    // Null outside the list.
    CommonItem* getItem(int index) const;
    void setSelectSpriteVisible(bool visible);
    void setOverMove(bool overMove);

    engine::TableView* getTableView() const { return table_; }
    engine::Sprite* getSelectSprite() const { return frame_; }
    int getColumns() const { return table_->getCellsPerRow(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    engine::TableView* table_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> cells_;
    engine::Sprite* frame_ = nullptr;
    int selected_ = -1;
    bool frameShown_ = true;
    Callback callback_;
};
