#pragma once
// The rank scene's page: the ranking page with the season badge in its top-right corner. The
// badge shows only for a ranking that is active in the current season.

#include "engine/core/Node.h"
#include "scenes/RankScene.h"

class RankPanel;
class RankRewardButton;

class RankPage : public engine::Node, public RankCategoryPage {
public:
    // Auto-released, or null.
    static RankPage* create(const engine::Size& size);
    explicit RankPage(const engine::Size& size) : size_(size) {}

    bool init() override;
    void loadCategory(int category) override;
    void onSubTabChanged();
    // Places the page in its parent (the scene's page area).
    void layout();
    void onEnter() override;

    RankPanel* getRankPanel() const { return rankPanel_; }
    RankRewardButton* getRewardButton() const { return rewardButton_; }
    int getCurrentRankType() const { return currentRankType_; }

private:
    engine::Size size_;
    RankPanel* rankPanel_ = nullptr;
    RankRewardButton* rewardButton_ = nullptr;
    int currentRankType_ = 0;
};
