#pragma once
// The reward list of the mission selected on the campaign map: a title bar and one item cell per
// reward item, the counts doubled and red after the branch mission's rewarded video.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "ui/CommonItem.h"

namespace engine {
class DrawNode;
class Scale9Sprite;
}  // namespace engine
class LabelEx;

class StageDropPanel : public engine::Node {
public:
    StageDropPanel() = default;
    ~StageDropPanel() override;

    bool init() override;
    void layout();
    // Rebuilds the cells for the reward id, also for an unchanged id.
    void loadData(int rewardId);

    const std::vector<engine::RefPtr<CommonItem>>& getCells() const { return cells_; }
    LabelEx* getTitleLabel() const { return titleLabel_; }

private:
    void drawTitleBar();

    engine::Scale9Sprite* background_ = nullptr;
    engine::DrawNode* titleBar_ = nullptr;
    LabelEx* titleLabel_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> cells_;
};
