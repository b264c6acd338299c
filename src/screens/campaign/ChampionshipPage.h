#pragma once
// The championship scene's screen over the whole window: its own top bar with the season
// countdown, the season ranking on the left and the weekly-cup panel on the right.

#include "engine/core/Node.h"

class ChampionshipInfoPanel;
class ChampionshipRankPanel;
class ChampionshipTopBar;

class ChampionshipPage : public engine::Node {
public:
    static constexpr float RANK_WIDTH = 810;
    static constexpr float INFO_WIDTH = 434;

    // Auto-released, or null.
    static ChampionshipPage* create(const engine::Size& size);
    explicit ChampionshipPage(const engine::Size& size) : size_(size) {}

    bool init() override;
    void layout();

    ChampionshipTopBar* getTopBar() const { return topBar_; }
    ChampionshipRankPanel* getRankPanel() const { return rankPanel_; }
    ChampionshipInfoPanel* getInfoPanel() const { return infoPanel_; }

private:
    engine::Size size_;
    ChampionshipTopBar* topBar_ = nullptr;
    ChampionshipRankPanel* rankPanel_ = nullptr;
    ChampionshipInfoPanel* infoPanel_ = nullptr;
};
