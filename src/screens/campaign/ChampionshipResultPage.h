#pragma once
// The page that closes a championship duel: both duellists with the time each held out, the win
// or loss, then (once the server has answered the cup commit that the season request sets off)
// the cup change and the battle's rewards in timed steps; a tap returns to the championship.
// Only its own commit answer ends its wait; without one it gives up after COMMIT_TIMEOUT seconds
// as a network error and offers to leave.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/LayerColor.h"
#include "ui/CommonItem.h"

namespace engine {
class EventCustom;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class ConnectionPopup;
class HeadSprite;
class LabelEx;
class SkeletonAnimationExt;

class ChampionshipResultPage : public engine::LayerColor {
public:
    // The commit answer as the page keeps it.
    static constexpr int CODE_COMMITTED = 0;
    static constexpr int CODE_REFUSED = 1;
    static constexpr int CODE_NETWORK_ERROR = 99;
    static constexpr int CODE_NO_DATA = 999;
    static constexpr float COMMIT_TIMEOUT = 30.0f;
    static constexpr int LAST_STEP = 8;

    // Auto-released, or null.
    static ChampionshipResultPage* create();
    ChampionshipResultPage() = default;
    ~ChampionshipResultPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void initEvents();
    void updateData();
    void layout();
    void stepAction(int step);
    void onShowFinished();
    void onContinue();
    void onCommitCup(engine::EventCustom* event);
    // No answer in time: counted as a network error.
    void onCommitTimeout();
    bool onTouchBegan(engine::Touch* touch);

    bool isAnswered() const { return answered_; }
    int getCommitCode() const { return commitCode_; }
    bool isWon() const { return won_; }
    bool isShowFinished() const { return showFinished_; }
    bool isContinueArmed() const { return continueArmed_; }
    int getLastStep() const { return lastStep_; }
    LabelEx* getNameLabel(int side) const { return nameLabels_[side]; }
    LabelEx* getTimeLabel(int side) const { return timeLabels_[side]; }
    LabelEx* getResultLabel() const { return resultLabel_; }
    LabelEx* getCupLabel() const { return cupLabel_; }
    engine::Sprite* getResultPlate() const { return resultPlate_; }
    const std::vector<engine::RefPtr<CommonItem>>& getRewardItems() const { return rewardItems_; }
    ConnectionPopup* getWaitingPopup() const { return waitingPopup_.get(); }

private:
    void openMessageBox();
    void playSkeleton(SkeletonAnimationExt* skeleton, const char* animation, int nextStep);

    engine::Sprite* vsBadge_ = nullptr;
    engine::Sprite* namePlates_[2] = {};
    LabelEx* nameLabels_[2] = {};
    LabelEx* timeLabels_[2] = {};
    LabelEx* continueLabel_ = nullptr;
    LabelEx* resultLabel_ = nullptr;
    engine::Sprite* resultPlate_ = nullptr;
    HeadSprite* headSprites_[2] = {};
    SkeletonAnimationExt* overAnimation_ = nullptr;
    SkeletonAnimationExt* clearAnimation_ = nullptr;
    engine::Sprite* cupIcon_ = nullptr;
    LabelEx* cupLabel_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> rewardItems_;
    bool showFinished_ = false;
    bool continueArmed_ = false;
    bool won_ = false;
    bool answered_ = false;
    int commitCode_ = CODE_COMMITTED;
    int lastStep_ = -1;
    engine::RefPtr<ConnectionPopup> waitingPopup_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
