#pragma once
// A list of goods as a grid of item cells on the titled frame, with a callback that runs when the
// player dismisses it (OK, the close button, a tap outside or the back key), once.

#include <functional>
#include <vector>

#include "document/ItemAmount.h"
#include "engine/base/Ref.h"
#include "ui/CommonPopup.h"

class CommonItem;

class RewardPopup : public CommonPopup {
public:
    using Callback = std::function<void(PopupBase*)>;
    static constexpr int MAX_COLUMNS = 5;
    static constexpr float GAP = 5;
    static constexpr float CELL_SCALE = 0.6f;

    RewardPopup() = default;
    ~RewardPopup() override;

    // Title id 0 is the "Rewards" title.
    virtual void loadData(const ItemAmounts& items, int titleTextId);
    virtual Callback getCallback() const { return callback_; }
    virtual void setCallback(Callback callback) { callback_ = std::move(callback); }
    void layout() override;
    void onOK() override;
    void onClose() override;

    const std::vector<engine::RefPtr<CommonItem>>& getCells() const { return cells_; }
    int getRows() const { return rows_; }
    int getColumns() const { return columns_; }

protected:
    // Runs the callback when the popup will really close, and only once.
    void runCallbackOnClose();

    std::vector<engine::RefPtr<CommonItem>> cells_;
    Callback callback_;
    int rows_ = 0;
    int columns_ = 0;
};
