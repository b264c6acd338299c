#pragma once
// The championship scene's top bar: the common bar titled COMPETITION with a season countdown
// left of the coin counter. The countdown asks for the season information once more when the
// season runs out or its ending window closes while the bar is up (at most once per bar).

#include "ui/CommonTopBar.h"

namespace engine {
class Scale9Sprite;
}
class LabelEx;

class ChampionshipTopBar : public CommonTopBar {
public:
    ChampionshipTopBar();

    bool initItems() override;
    void updateData() override;
    void layout();
    void onEnter() override;
    void update(float dt) override;

    engine::Scale9Sprite* getTimeBox() const { return timeBox_; }
    LabelEx* getTimeLabel() const { return timeLabel_; }
    bool isReRequested() const { return reRequested_; }
    bool isInEndingWindow() const { return endingWindow_; }

private:
    engine::Scale9Sprite* createTimeNode();

    engine::Scale9Sprite* timeBox_ = nullptr;
    LabelEx* timeLabel_ = nullptr;
    bool reRequested_ = false;
    bool endingWindow_ = false;
};
