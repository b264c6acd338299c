#pragma once
// The rank scene's season badge: its picture follows the selected ranking, with the ranking's
// cup name, the season's countdown and "reward preview". A tap on the badge's face opens the
// ranking's reward tiers. When the countdown runs out it asks once for the new season and for
// every day ranking.

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class LabelEx;

class RankRewardButton : public engine::Node {
public:
    RankRewardButton() = default;
    ~RankRewardButton() override;

    bool init() override;
    void loadData(int rankingType);
    void update(float dt) override;
    void onRewardShow();
    bool onTouchBegan(engine::Touch* touch);
    void onEnter() override;
    void cleanup() override;
    void layout();

    int getRankingType() const { return rankingType_; }
    int getSeasonId() const { return seasonId_; }
    bool isRefreshRequested() const { return refreshRequested_; }
    engine::Sprite* getBadge() const { return badge_; }
    LabelEx* getCupNameLabel() const { return cupNameLabel_; }
    LabelEx* getCountdownLabel() const { return countdownLabel_; }

private:
    engine::Sprite* badge_ = nullptr;
    LabelEx* cupNameLabel_ = nullptr;
    LabelEx* countdownLabel_ = nullptr;
    LabelEx* captionLabel_ = nullptr;
    int rankingType_ = 1;
    int seasonId_ = 0;
    bool refreshRequested_ = false;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
