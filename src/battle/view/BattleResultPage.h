#pragma once
// The page that closes a campaign, survival or boss-rush battle: the win or lose animation, the
// kills and a second figure counted up, the reward cells of the mission's result, and after a
// prompt a tap that leaves the battle to the scene of the stage mode.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

class LabelEx;
class SkeletonAnimationExt;

class BattleResultPage : public engine::Node {
public:
    explicit BattleResultPage(int battleIndex) : battleIndex_(battleIndex) {}
    bool init() override;
    static BattleResultPage* create(int battleIndex);
    ~BattleResultPage() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void startEnterAction();
    void stepAction();
    bool onTouchBegan();
    // The scene a tap leaves to by stage mode, and whether the back step is recorded.
    static int sceneOfMode(int stageMode, bool* recordBack);

    bool isArmed() const { return armed_; }
    bool isCountingDone() const { return countingDone_; }
    int getCountIndex() const { return countIndex_; }
    int getCurrentValue(int index) const { return current_[index]; }
    int getTargetValue(int index) const { return target_[index]; }
    LabelEx* getValueLabel(int index) const { return values_[index]; }
    LabelEx* getTitle(int index) const { return titles_[index]; }
    const std::vector<engine::RefPtr<engine::Node>>& getRewardCells() const { return cells_; }
    SkeletonAnimationExt* getSkeleton() const { return skeleton_; }
    int getStep() const { return step_; }

private:
    void initBackground();
    void initLabels();
    void initItems() {}
    void initButtons() {}
    void initActions();
    void layout();
    void updateData();
    void countStep(float dt);
    void showRewards();

    engine::LayerColor* dim_ = nullptr;
    SkeletonAnimationExt* skeleton_ = nullptr;
    engine::Sprite* lines_[2] = {nullptr, nullptr};
    LabelEx* titles_[3] = {nullptr, nullptr, nullptr};
    LabelEx* values_[2] = {nullptr, nullptr};
    std::vector<engine::RefPtr<engine::Node>> cells_;
    LabelEx* prompt_ = nullptr;
    engine::RefPtr<engine::Action> blinkAction_;
    engine::RefPtr<engine::Action> promptAction_;
    int step_ = 0;
    int countIndex_ = 0;
    bool countingDone_ = false;
    bool armed_ = false;
    bool left_ = false;
    int current_[2] = {0, 0};
    int target_[2] = {0, 0};
    int percent_[2] = {0, 0};
    int battleIndex_;
};
