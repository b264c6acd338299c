#pragma once
// The laser beam (skill 14): each beam unit gathers while the field darkens, fires a glowing beam
// with a pulsing backdrop, a looping sound and shakes, and fades while the field brightens.

#include "battle/view/SkillNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Scale9Sprite.h"

namespace engine {
class Scale9Sprite;
}

class SkeletonAnimationExt;

class LaserBeamUnit : public SkillUnitNode {
public:
    static constexpr int GATHER = 1, LOOP = 2, END = 3;
    ~LaserBeamUnit() override;
    void initSprites() override;
    void updateData() override;
    void setStatus(int status);
    int getStatus() const { return status_; }
    int getShakesShown() const { return shakesShown_; }
    engine::SoundId getLoopSound() const { return loopSound_; }
    SkeletonAnimationExt* getBeam() const { return beam_.get(); }
    engine::Scale9Sprite* getBackdrop() const { return backdrop_.get(); }

private:
    void tintField(uint8_t level, float seconds);

    engine::RefPtr<SkeletonAnimationExt> beam_;
    engine::RefPtr<engine::Scale9Sprite> backdrop_;
    int status_ = 0;
    int shakesShown_ = 0;
    engine::SoundId loopSound_ = 0;
};

class LaserBeam : public SkillNode {
public:
    void initSprites() override {}
    void updateData() override;
};
