#pragma once
// The supply box's rates: one row per rank (or the materials) with its drop rate.

#include <vector>

#include "engine/base/Ref.h"
#include "ui/CommonPopupNoTitle.h"

namespace engine {
class LayerColor;
}
class LabelEx;

class SlotRulePopup : public CommonPopupNoTitle {
public:
    static constexpr float ROW_HEIGHT = 32;
    static constexpr float LIST_WIDTH = 476;

    SlotRulePopup() = default;
    ~SlotRulePopup() override;

    bool init() override;
    void layout();

    const std::vector<engine::RefPtr<engine::Node>>& getLeftCells() const { return leftCells_; }
    const std::vector<engine::RefPtr<engine::Node>>& getRightCells() const { return rightCells_; }
    // The rate text shown in each row, in table order.
    const std::vector<std::string>& getRateTexts() const { return rates_; }

private:
    engine::LayerColor* header_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> leftCells_;
    std::vector<engine::RefPtr<engine::Node>> rightCells_;
    engine::Node* list_ = nullptr;
    LabelEx* rankLabel_ = nullptr;
    LabelEx* rateLabel_ = nullptr;
    std::vector<std::string> rates_;
};
