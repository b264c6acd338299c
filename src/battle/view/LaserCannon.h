#pragma once
// The laser cannon: a beam cut to the model's laser length while it fires, with a hit glow at
// its end and a looping sound in battle 0.

#include "battle/view/Cannon.h"
#include "engine/audio/AudioEngine.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Scale9Sprite;
}  // namespace engine

class LaserCannon : public Cannon {
public:
    using Cannon::Cannon;
    static LaserCannon* create(CannonModel* model);
    ~LaserCannon() override;

    void initSprite() override;
    void updateData() override;
    bool isFiring() const;
    engine::ClippingNode* getBeam() const { return clip_; }
    engine::SoundId getLaserSound() const { return laserSound_; }

private:
    SkeletonAnimationExt* beam1_ = nullptr;
    SkeletonAnimationExt* beam2_ = nullptr;
    SkeletonAnimationExt* hit_ = nullptr;
    engine::ClippingNode* clip_ = nullptr;
    engine::DrawNode* stencil_ = nullptr;
    engine::Scale9Sprite* beamBg_ = nullptr;
    engine::Sprite* hitLight_ = nullptr;
    engine::SoundId laserSound_ = 0;
};
