#pragma once
// One reward tier of a ranking season: a cup for places 1 to 3, else the range of places, and the
// tier's goods as item cells.

#include <string>
#include <vector>

#include "document/ItemAmount.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"
#include "ui/CommonItem.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class LabelEx;

class RankRewardItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 582;
    static constexpr float HEIGHT = 126;

    RankRewardItem() = default;
    ~RankRewardItem() override;

    bool init() override;
    // The places rankFrom to rankTo (from 1) and their goods.
    void loadData(int rankTo, int rankFrom, const ItemAmounts& rewards);
    void setContentSize(const engine::Size& size) override;
    void layout();

    engine::Sprite* getRankCup() const { return rankCup_; }
    engine::Scale9Sprite* getBackground() const { return background_; }
    LabelEx* getRangeLabel() const { return rangeLabel_; }
    const std::vector<engine::RefPtr<CommonItem>>& getRewardCells() const { return rewardCells_; }
    const std::string& getBackgroundImage() const { return backgroundImage_; }

private:
    engine::Sprite* rankCup_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
    LabelEx* rangeLabel_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> rewardCells_;
    std::string backgroundImage_;
};
