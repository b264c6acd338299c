/*
 * Declares a popup that is both data source and delegate of its own table: the table reads its
 * rows from tiers_ through the callbacks and reports its scrolling here.
 */
#pragma once
// The reward tiers of one ranking in the current season, as a scrolling list that never moves
// past its first or last tier.

#include <vector>

#include "engine/ui/TableView.h"
#include "managers/RankMgr.h"
#include "ui/PopupBase.h"

namespace engine {
class Scale9Sprite;
}
class HighlightButton;

class RankRewardPopup : public PopupBase, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // Auto-released, or null.
    static RankRewardPopup* create(int rankingType);
    explicit RankRewardPopup(int rankingType) : rankingType_(rankingType) {}
    ~RankRewardPopup() override;

    bool init() override;
    // Takes the season that is current at the time of the call. init calls it once; an open popup
    // follows a later season only if it is called again.
    void updateData();
    void layout();

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    int getRankingType() const { return rankingType_; }
    const std::vector<SeasonRewardData>& getTiers() const { return tiers_; }
    engine::TableView* getTable() const { return table_; }
    HighlightButton* getCloseButton() const { return closeButton_; }

private:
    engine::Scale9Sprite* background_ = nullptr;
    engine::TableView* table_ = nullptr;
    HighlightButton* closeButton_ = nullptr;
    engine::Node* closeMenu_ = nullptr;
    // The popup's own list, so that the row count and the cells agree until the next updateData.
    std::vector<SeasonRewardData> tiers_;
    // Set by the constructor alone; another ranking needs another popup.
    int rankingType_;
};
