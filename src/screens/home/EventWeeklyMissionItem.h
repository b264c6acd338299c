#pragma once
// One weekly mission on one day of the week: its title and description, its progress towards
// the day's target, the day's reward and the claim.

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"
#include "ui/CommonItem.h"

namespace engine {
class Menu;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class EventWeeklyMissionConfigItem;
class HighlightButton;
class LabelEx;
class ProgressCursorEffect;

class EventWeeklyMissionItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 968;
    static constexpr float HEIGHT = 140;
    static constexpr float BAR_WIDTH = 166;
    static constexpr float BAR_HEIGHT = 34;

    EventWeeklyMissionItem() = default;
    ~EventWeeklyMissionItem() override;

    bool init() override;
    // The mission's row on a day counted from 0; nothing for a null row.
    void loadData(const EventWeeklyMissionConfigItem* row, int day);
    void onClaim();

    const EventWeeklyMissionConfigItem* getRow() const { return row_; }
    int getDay() const { return day_; }
    int getRewardId() const { return rewardId_; }
    // The day's target, 0 while the row has no step for the day.
    int getTarget() const { return target_; }
    // A hook the page sets: a claim only goes ahead while it answers true (the week is the
    // page's).
    void setClaimCheck(std::function<bool()> check) { claimCheck_ = std::move(check); }

    HighlightButton* getClaimButton() const { return claimButton_; }
    engine::Sprite* getClearStamp() const { return clear_; }
    engine::Scale9Sprite* getProgressBar() const { return barBg_; }
    engine::ProgressTimer* getProgressTimer() const { return bar_; }
    ProgressCursorEffect* getCursor() const { return cursor_; }
    LabelEx* getProgressText() const { return progressText_; }
    LabelEx* getTitle() const { return title_; }
    LabelEx* getDescription() const { return description_; }
    const std::vector<engine::RefPtr<CommonItem>>& getRewardCells() const { return cells_; }

private:
    void layout();

    engine::Scale9Sprite* background_ = nullptr;
    LabelEx* title_ = nullptr;
    LabelEx* description_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* claimButton_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> cells_;
    engine::ProgressTimer* bar_ = nullptr;
    engine::Scale9Sprite* barBg_ = nullptr;
    LabelEx* progressText_ = nullptr;
    ProgressCursorEffect* cursor_ = nullptr;
    engine::Sprite* clear_ = nullptr;
    const EventWeeklyMissionConfigItem* row_ = nullptr;
    int day_ = 0;
    int rewardId_ = -1;
    int target_ = 0;
    std::function<bool()> claimCheck_;
};
