#pragma once
// One achievement row: the kind's icon in a level badge, its name and description with the
// current target, the current level's rewards, and a progress bar, a claim button once the
// target is reached, or a clear mark when every level is done.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"
#include "ui/CommonItem.h"

namespace engine {
class ProgressTimer;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class HighlightButton;
class LabelEx;
class ProgressCursorEffect;

class AchievementItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 1240;
    static constexpr float HEIGHT = 146;
    // Levels at or above this one are cleared.
    static constexpr int CLEAR_LEVEL = 15;

    AchievementItem() = default;
    ~AchievementItem() override;

    bool init() override;
    void loadData(int kind);
    void layout();
    void onClaim();

    // value * 100 / target; 0 for a target of 0 or less.
    static float progressPercent(int value, int target);

    int getShownKind() const { return shownKind_; }
    int getShownLevel() const { return shownLevel_; }
    const std::vector<engine::RefPtr<CommonItem>>& getRewardItems() const { return rewardItems_; }
    engine::Sprite* getClearMark() const { return clearMark_; }
    engine::Sprite* getLevelBadge() const { return levelBadge_; }
    engine::Sprite* getIcon() const { return icon_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getDescriptionLabel() const { return descriptionLabel_; }
    engine::Scale9Sprite* getProgressBackground() const { return progressBackground_; }
    engine::ProgressTimer* getProgressBar() const { return progressBar_; }
    LabelEx* getProgressLabel() const { return progressLabel_; }
    HighlightButton* getClaimButton() const { return claimButton_; }

private:
    bool initBackground();
    void initLabels();
    void initItems();
    bool initButtons();
    void rebuildRewards(int kind);

    int shownKind_ = -1;
    int shownLevel_ = -1;
    std::vector<engine::RefPtr<CommonItem>> rewardItems_;
    engine::Scale9Sprite* rowBackground_ = nullptr;
    engine::Sprite* flag_ = nullptr;
    engine::Sprite* levelBadge_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* glass_ = nullptr;
    engine::Sprite* clearMark_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* descriptionLabel_ = nullptr;
    engine::Scale9Sprite* progressBackground_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    LabelEx* progressLabel_ = nullptr;
    ProgressCursorEffect* progressCursor_ = nullptr;
    HighlightButton* claimButton_ = nullptr;
};
