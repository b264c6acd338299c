#pragma once
// A static block of item cells flowing in rows (a shop pack's contents); the icons keep their
// tap-to-information.

#include <vector>

#include "document/ItemAmount.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"

class CommonItem;

class ItemContainerSimple : public engine::Node {
public:
    enum Mode { FROM_TOP_LEFT = 0, CENTRED = 1 };

    ItemContainerSimple() = default;
    ~ItemContainerSimple() override;

    void loadData(const ItemAmounts& items, int mode);
    // Columns: how many cells fit the width, at least one (kept while there is no cell).
    void setContentSize(const engine::Size& size) override;
    void clear();

    int getColumns() const { return columns_; }
    const std::vector<engine::RefPtr<CommonItem>>& getCells() const { return cells_; }

private:
    void layout();

    std::vector<engine::RefPtr<CommonItem>> cells_;
    int columns_ = 1;
    int mode_ = FROM_TOP_LEFT;
};
