#pragma once
// The honour show after a mission: a banner that slides in from the top, plays the zone-cleared
// skeleton, fills the honour bar from the value before the mission to the value now, promotes
// the medal on a level-up and shows the honour reward.

#include "ui/PopupBase.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class LabelEx;
class MetalItem;
class ProgressCursorEffect;
class SkeletonAnimationExt;

class HonorShowView : public PopupBase {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float FILL_SECONDS = 0.4f;
    static constexpr float LEVEL_UP_SECONDS = 1.0f;
    static constexpr int TUTORIAL_GROUP = 8;

    HonorShowView() = default;
    ~HonorShowView() override;
    bool init() override;
    void update(float dt) override;
    void onClose() override;
    void onEnterAction() override;
    void onCloseAction() override;

    // Slides in, then runs the show; a view not yet on screen starts when it is shown.
    void startEnterAction();
    void setExp(int value);
    void startZombieClearShowAction();
    void onZombieClearShowFinished();
    void startPassAction();
    void onActionFinished();
    void showReward();

    // The bar's percentage for an experience in a level that fills at `full`; a level that
    // cannot fill (the top rank) shows a full bar.
    static float percentOf(int exp, int full);

    bool isBusy() const { return busy_; }
    int getFullExp() const { return fullExp_; }
    engine::ProgressTimer* getBar() const { return bar_; }
    LabelEx* getExpText() const { return expText_; }
    LabelEx* getTitle() const { return title_; }
    LabelEx* getHonorName() const { return honorName_; }
    MetalItem* getMedal() const { return medal_; }
    SkeletonAnimationExt* getSkeleton() const { return skeleton_; }

private:
    bool initBackground();
    bool initLabels();
    bool initItem();
    void updateData();
    void layout();
    void placeCursor();

    engine::Sprite* background_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    engine::Sprite* barBg_ = nullptr;
    LabelEx* expText_ = nullptr;
    SkeletonAnimationExt* skeleton_ = nullptr;
    LabelEx* title_ = nullptr;
    LabelEx* honorName_ = nullptr;
    MetalItem* medal_ = nullptr;
    ProgressCursorEffect* cursor_ = nullptr;
    int fullExp_ = 1;
    bool busy_ = false;
    bool enterPending_ = false;
};
