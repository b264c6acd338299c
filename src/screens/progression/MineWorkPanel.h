#pragma once
// Page 1 of the mine detail panel: how many workers to send and for how many half hours, with the
// cost and the reward of that choice, and the start button.

#include "screens/progression/MineSubPanel.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
}  // namespace engine
class CommonItem;
class HighlightButton;
class LabelEx;
class MineSlider;

class MineWorkPanel : public MineSubPanel {
public:
    MineWorkPanel() = default;
    ~MineWorkPanel() override;

    bool init() override;
    void loadData(int mineId) override;
    virtual Callback getStartCallback() const { return startCallback_; }
    virtual void setStartCallback(const Callback& callback) { startCallback_ = callback; }
    void onStart();

    HighlightButton* getStartNode() const { return startButton_; }
    MineSlider* getWorkersSlider() const { return workersSlider_; }
    MineSlider* getTimeSlider() const { return timeSlider_; }
    LabelEx* getWorkersLabel() const { return workersLabel_; }
    LabelEx* getTimeLabel() const { return timeLabel_; }
    CommonItem* getCostItem() const { return costItem_; }
    CommonItem* getRewardItem() const { return rewardItem_; }
    int getMineId() const { return mineId_; }

private:
    bool initBackground();
    bool initButtons();
    bool initItems();
    void layout();
    // A 490 x 40 bar with the icon at the left and the value label at the right.
    engine::LayerColor* createBar(const char* icon, LabelEx*& value);
    engine::LayerColor* createHeader(int textId);

    Callback startCallback_;
    engine::Scale9Sprite* background_ = nullptr;
    engine::LayerColor* workersBar_ = nullptr;
    engine::LayerColor* timeBar_ = nullptr;
    engine::LayerColor* costHeader_ = nullptr;
    engine::LayerColor* rewardHeader_ = nullptr;
    LabelEx* workersLabel_ = nullptr;
    LabelEx* timeLabel_ = nullptr;
    MineSlider* workersSlider_ = nullptr;
    MineSlider* timeSlider_ = nullptr;
    CommonItem* costItem_ = nullptr;
    CommonItem* rewardItem_ = nullptr;
    HighlightButton* startButton_ = nullptr;
    int mineId_ = -1;
};
