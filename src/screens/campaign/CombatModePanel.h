#pragma once
// The combat centre's detail panel for the selected mode: its rules, rewards and best score, a
// Rank button to the mode's ranking and a Fight button to the loadout (or, without attempts
// left today, to the attempt purchase).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "ui/CommonItem.h"

namespace engine {
class LayerColor;
class Menu;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class HighlightButton;
class LabelEx;

class CombatModePanel : public engine::Node {
public:
    CombatModePanel() = default;
    ~CombatModePanel() override;

    bool init() override;
    void loadData(int mode);
    void layout();
    void onFight();
    void onRank();
    void onEnter() override;
    void onExit() override;

    int getMode() const { return mode_; }
    int getStage() const { return stage_; }
    LabelEx* getDescriptionLabel() const { return descriptionLabel_; }
    LabelEx* getBestScoreValue() const { return bestScoreValue_; }
    HighlightButton* getFightButton() const { return fightButton_; }
    HighlightButton* getRankButton() const { return rankButton_; }
    engine::Scale9Sprite* getRewardsTitleBar() const { return titleBars_[1]; }
    const std::vector<engine::RefPtr<CommonItem>>& getRewardItems() const { return rewardItems_; }

private:
    bool initBackground();
    void initLabel();
    void initItem() {}
    bool initButton();

    engine::LayerColor* dimLayer_ = nullptr;
    engine::Scale9Sprite* descriptionBox_ = nullptr;
    engine::Scale9Sprite* scoreBox_ = nullptr;
    engine::Scale9Sprite* titleBars_[2] = {};
    engine::Sprite* divider_ = nullptr;
    LabelEx* titleLabels_[2] = {};
    LabelEx* descriptionLabel_ = nullptr;
    LabelEx* bestScoreTitle_ = nullptr;
    LabelEx* bestScoreValue_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> rewardItems_;
    HighlightButton* rankButton_ = nullptr;
    HighlightButton* fightButton_ = nullptr;
    engine::Menu* menu_ = nullptr;
    int mode_ = 0;
    int stage_ = 0;
};
