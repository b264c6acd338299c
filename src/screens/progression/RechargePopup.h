#pragma once
// The crystal top-up window: one tile per offer of "shop_purchase", cards first, four to a row.

#include <vector>

#include "engine/base/Ref.h"
#include "ui/CommonPopupNoTitle.h"

class RechargeItem;

class RechargePopup : public CommonPopupNoTitle {
public:
    static RechargePopup* create();
    RechargePopup() = default;
    ~RechargePopup() override;

    bool init() override;
    void layout();

    const std::vector<engine::RefPtr<RechargeItem>>& getItems() const { return items_; }

private:
    std::vector<engine::RefPtr<RechargeItem>> items_;
};
