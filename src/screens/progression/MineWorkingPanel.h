#pragma once
// Page 2 of the mine detail panel, a mine whose workers are out: its level values, the job's
// state with a countdown and a scrolling stripe, the reward earned so far, the claim (also twice
// over after a video) and one speed-up per job by a video.

#include <vector>

#include "engine/base/Ref.h"
#include "screens/progression/MineSubPanel.h"
#include "ui/AttributeNode.h"

namespace engine {
class ClippingNode;
class EventCustom;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class CommonItem;
class HighlightButton;
class LabelEx;

class MineWorkingPanel : public MineSubPanel {
public:
    // The UI state cache's video ids of this page's two videos.
    static constexpr int VIDEO_SPEEDUP = 1;
    static constexpr int VIDEO_DOUBLE_CLAIM = 2;

    MineWorkingPanel() = default;
    ~MineWorkingPanel() override;

    bool init() override;
    void loadData(int mineId) override;
    virtual Callback getIdleCallback() const { return idleCallback_; }
    virtual void setIdleCallback(const Callback& callback) { idleCallback_ = callback; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void onClaim();
    void onClaimVideo();
    void onSpeedup();
    void onAdVideoComplete(engine::EventCustom* event);
    void checkBarAnimation(bool done);

    HighlightButton* getClaimButton() const { return claimButton_; }
    HighlightButton* getDoubleClaimButton() const { return doubleClaimButton_; }
    HighlightButton* getSpeedupButton() const { return speedupButton_; }
    LabelEx* getStatusLabel() const { return statusLabel_; }
    LabelEx* getCountdownLabel() const { return countdownLabel_; }
    CommonItem* getRewardItem() const { return rewardItem_; }
    bool isStripeMoving() const { return stripeMoving_; }
    int getMineId() const { return mineId_; }

private:
    bool initBackground();
    bool initWorkNode();
    bool initButtons();
    void layout();
    void showIdle();

    Callback idleCallback_;
    engine::Scale9Sprite* background_ = nullptr;
    std::vector<engine::RefPtr<AttributeNode>> attributes_;
    engine::Sprite* minePicture_ = nullptr;
    engine::Sprite* workingPicture_ = nullptr;
    LabelEx* countdownLabel_ = nullptr;
    LabelEx* statusLabel_ = nullptr;
    engine::Node* stripe_ = nullptr;
    engine::ClippingNode* stripeClip_ = nullptr;
    CommonItem* rewardItem_ = nullptr;
    HighlightButton* speedupButton_ = nullptr;
    HighlightButton* claimButton_ = nullptr;
    HighlightButton* doubleClaimButton_ = nullptr;
    int mineId_ = 0;
    bool stripeMoving_ = false;
};
