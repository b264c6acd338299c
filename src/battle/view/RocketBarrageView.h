#pragma once
// The rocket barrage (skill 21): one rocket per unit, each with a marker on its target monster
// while it flies, exploding with a sound and a shake when its unit is finished.

#include "battle/view/SkillNode.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class SkeletonAnimationExt;

class RocketBarrageUnit : public SkillUnitNode {
public:
    static constexpr float REMOVE_DELAY = 1.0f;
    ~RocketBarrageUnit() override;
    void initSprites() override;
    void updateData() override;
    void initAim();
    void bomb();

    bool isBombed() const { return bombed_; }
    int getTargetId() const { return targetId_; }
    engine::Sprite* getMarker() const { return marker_.get(); }
    engine::Sprite* getRocket() const { return rocket_; }

private:
    bool bombed_ = false;
    engine::Sprite* rocket_ = nullptr;
    engine::ParticleSystem* smoke_ = nullptr;
    SkeletonAnimationExt* explosion_ = nullptr;
    int targetId_ = 0;
    engine::RefPtr<engine::Sprite> marker_;
};

class RocketBarrage : public SkillNode {
public:
    void initSprites() override {}
    void updateData() override;
};
