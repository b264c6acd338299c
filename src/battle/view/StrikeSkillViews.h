#pragma once
// The views of the five skills whose units fly or fall onto a point and burst there: grenade
// (11), heavy bomb (13), napalm (22), liquid nitrogen (23) and lightning (24). Each skill sprite
// shows the cast's ground marker and keeps one unit node per unit; each unit node shows the
// shell in flight, then the impact with its sound, shake and light.

#include "base/SkeletonAnimationExt.h"
#include "battle/view/SkillNode.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class SkeletonAnimationExt;

// The units that burst with two copies of one skeleton: one beneath every monster in the
// container, one on the unit node.
class DownUpBurstUnit : public SkillUnitNode {
public:
    ~DownUpBurstUnit() override;
    bool isBombed() const { return bombed_; }
    SkeletonAnimationExt* getDownSkeleton() const { return down_.get(); }
    SkeletonAnimationExt* getUpSkeleton() const { return up_; }

protected:
    void buildSkeletons(const char* json);
    // The burst at the point: both animations, the sound of the local battle, a shake of 5 and
    // the impact light fading over the seconds.
    void burst(const engine::Vec2& at, const char* downAnimation, const char* upAnimation, const char* soundPath,
               float lightSeconds);

    bool bombed_ = false;
    engine::RefPtr<SkeletonAnimationExt> down_;
    SkeletonAnimationExt* up_ = nullptr;
};

class GrenadeUnit : public DownUpBurstUnit {
public:
    static constexpr float REMOVE_DELAY = 0.8f;
    void initSprites() override;
    void updateData() override;
    void bomb();
    engine::Sprite* getShell() const { return grenade_; }

private:
    engine::Sprite* grenade_ = nullptr;
};

class LightningUnit : public DownUpBurstUnit {
public:
    void initSprites() override;
    void updateData() override;
    void bomb();
};

class LiquidNitrogenUnit : public DownUpBurstUnit {
public:
    void initSprites() override;
    void updateData() override;
    void bomb();

private:
    engine::Sprite* shell_ = nullptr;
    engine::ParticleSystem* trail_ = nullptr;
};

// Its node stays after the impact; the skill sprite takes it away when its unit ends.
class HeavyBombUnit : public SkillUnitNode {
public:
    static constexpr int EXPLOSIONS = 3;
    ~HeavyBombUnit() override;
    void initSprites() override;
    void updateData() override;
    bool removesItself() const override { return false; }
    void bomb();
    bool isBombed() const { return bombed_; }
    SkeletonAnimationExt* getExplosion(int i) const { return explosions_[i].get(); }
    engine::Sprite* getMissile() const { return missile_; }

private:
    bool bombed_ = false;
    engine::RefPtr<SkeletonAnimationExt> explosions_[EXPLOSIONS];
    engine::Sprite* missile_ = nullptr;
};

// Its node stays after the fire; the skill sprite takes it away when its unit ends.
class NapalmUnit : public SkillUnitNode {
public:
    ~NapalmUnit() override;
    void initSprites() override;
    void updateData() override;
    void onAnimationFinished(engine::TrackEntry* entry) override;
    bool removesItself() const override { return false; }
    void bomb();
    bool isBombed() const { return bombed_; }
    bool isFaded() const { return faded_; }
    SkeletonAnimationExt* getFire() const { return fire_.get(); }

private:
    bool bombed_ = false;
    bool faded_ = false;
    engine::RefPtr<SkeletonAnimationExt> fire_;
    engine::Sprite* shell_ = nullptr;
};

class Grenade : public SkillNode {
public:
    void updateData() override;
};

class HeavyBomb : public SkillNode {
public:
    void updateData() override;
};

class Napalm : public SkillNode {
public:
    void updateData() override;
};

class LiquidNitrogen : public SkillNode {
public:
    void updateData() override;
};

class Lightning : public SkillNode {
public:
    void updateData() override;
};
