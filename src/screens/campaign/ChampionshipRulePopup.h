/*
 * Declares a popup that feeds its own reward table through the data source and delegate
 * interfaces. init() builds the nodes and then calls updateData() and layout(); updateData() can
 * be called again later to read the tiers anew.
 */
#pragma once
// The championship's rules: the current season's reward tiers by rank on the left, three rule
// texts under a "rules" header and the animated cup on the right.

#include <vector>

#include "engine/ui/TableView.h"
#include "managers/RankMgr.h"
#include "ui/CommonPopupNoTitle.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine
class LabelEx;
class SkeletonAnimationExt;

class ChampionshipRulePopup : public CommonPopupNoTitle,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    // Sizes both member arrays and the table of text ids in the source file, so all of them change
    // together.
    static constexpr int RULE_COUNT = 3;

    ChampionshipRulePopup() = default;
    ~ChampionshipRulePopup() override;

    bool init() override;
    // Reloads the tiers and the table but moves no nodes; layout() is a separate call.
    void updateData();
    void layout();

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

    const std::vector<SeasonRewardData>& getTiers() const { return tiers_; }
    engine::TableView* getRewardTable() const { return rewardTable_; }
    engine::LayerColor* getRulesPanel() const { return rulesPanel_; }
    // The index is not checked and must be from 0 to RULE_COUNT - 1. The result is null if the
    // sprite could not be created.
    engine::Sprite* getBullet(int index) const { return bullets_[index]; }
    LabelEx* getRuleLabel(int index) const { return ruleLabels_[index]; }

private:
    engine::LayerColor* rulesPanel_ = nullptr;
    engine::LayerColor* header_ = nullptr;
    LabelEx* headerLabel_ = nullptr;
    engine::TableView* rewardTable_ = nullptr;
    engine::Sprite* bullets_[RULE_COUNT] = {};
    LabelEx* ruleLabels_[RULE_COUNT] = {};
    SkeletonAnimationExt* cup_ = nullptr;
    engine::Sprite* cupBackground_ = nullptr;
    // The popup's own list, read by the table callbacks. Any change to it needs a reloadData() on
    // the table.
    std::vector<SeasonRewardData> tiers_;
};
