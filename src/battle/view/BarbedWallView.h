#pragma once
// The barbed wall (skill 12): each wall unit shows a barricade that settles with a sound, stays
// where its model is and blinks away when the model is finished.

#include "base/SkeletonAnimationExt.h"
#include "battle/view/SkillNode.h"

class SkeletonAnimationExt;

class BarbedWallUnit : public SkillUnitNode {
public:
    void initSprites() override;
    void updateData() override;
    void disappear();
    bool isDisappearing() const { return disappearing_; }
    SkeletonAnimationExt* getBarricade() const { return barricade_.get(); }

private:
    bool disappearing_ = false;
    engine::RefPtr<SkeletonAnimationExt> barricade_;
};

class BarbedWall : public SkillNode {
public:
    void initSprites() override {}
    void updateData() override;
};
