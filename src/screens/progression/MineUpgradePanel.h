#pragma once
// Page 3 of the mine detail panel: the mine's level, maximum workers, maximum time and efficiency
// now and at the next level, the upgrade's price in coins and the upgrade button.

#include <vector>

#include "engine/base/Ref.h"
#include "screens/progression/MineSubPanel.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
}  // namespace engine
class CommonItem;
class HighlightButton;
class LabelEx;

class MineUpgradePanel : public MineSubPanel {
public:
    MineUpgradePanel() = default;
    ~MineUpgradePanel() override;

    bool init() override;
    void loadData(int mineId) override;
    void onUpgrade();

    // Row 0 level, 1 maximum workers, 2 maximum time, 3 efficiency.
    LabelEx* getCurrentLabel(int row) const { return currents_[row].get(); }
    LabelEx* getNextLabel(int row) const { return nexts_[row].get(); }
    HighlightButton* getUpgradeButton() const { return upgradeButton_; }
    CommonItem* getCostItem() const { return costItem_; }
    int getMineId() const { return mineId_; }

private:
    bool initBackground();
    bool initButtons();
    bool initItems();
    void layout();
    engine::Scale9Sprite* createAttribute(int textId, LabelEx* current, LabelEx* next);

    engine::Scale9Sprite* background_ = nullptr;
    std::vector<engine::RefPtr<engine::Scale9Sprite>> rows_;
    std::vector<engine::RefPtr<LabelEx>> currents_;
    std::vector<engine::RefPtr<LabelEx>> nexts_;
    engine::LayerColor* costHeader_ = nullptr;
    CommonItem* costItem_ = nullptr;
    HighlightButton* upgradeButton_ = nullptr;
    int mineId_ = 0;
};
