#pragma once
// A player's row of a ranking table: the first three places show their cup on their own
// background instead of the number.

#include "screens/campaign/RankItem.h"

namespace engine {
class Scale9Sprite;
}

class RankCommonItem : public RankItem {
public:
    // Auto-released, or null.
    static RankCommonItem* create(const engine::Size& size);
    explicit RankCommonItem(const engine::Size& size) : RankItem(size) {}

    void loadData(const RankItemData* data) override;
    bool initBackground() override;
    void layout() override;

    int getShownRank() const { return shownRank_; }
    engine::Scale9Sprite* getPlainBackground() const { return plainBackground_; }
    engine::Sprite* getTopThreeBackground() const { return topThreeBackground_; }
    engine::Sprite* getRankCup() const { return rankCup_; }

private:
    engine::Scale9Sprite* plainBackground_ = nullptr;
    engine::Sprite* topThreeBackground_ = nullptr;
    engine::Sprite* rankCup_ = nullptr;
    int shownRank_ = 0;
};
