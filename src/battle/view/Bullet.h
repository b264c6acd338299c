#pragma once
// The sprites of the player's bullets, one node per live bullet model: the plain streak, the
// shotgun pellet, the heavy-cannon shell, and the grenade and ice shots that explode in two
// layers (under and over the monsters) with a flash, a shake and a sound. Nodes are pooled per
// battle index under their sub-type and rebound with reset.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class ParticleSystem;
class Sprite;
class TrackEntry;
}  // namespace engine

class SkeletonAnimationExt;
class WeaponBulletModel;

class Bullet : public engine::Node {
public:
    // Pool sub-types.
    static constexpr int PLAIN = 0, SHOTGUN = 1, GRENADE = 2, ICE = 3, HEAVY = 4;

    // The sub-type of a weapon's bullets.
    static int typeOfWeapon(int weaponId);
    // A new node of the sub-type (not yet bound); null when it cannot be built.
    static Bullet* createOfType(int type, int battleIndex);

    bool init() override;
    ~Bullet() override;
    virtual void reset(const WeaponBulletModel* model);
    virtual void updateData();
    virtual void recyle();
    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    const WeaponBulletModel* getModel() const { return model_; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    engine::Sprite* getPicture() const { return picture_; }

protected:
    int battleId_ = 0;
    engine::Sprite* picture_ = nullptr;
    const WeaponBulletModel* model_ = nullptr;
    int type_ = PLAIN;
};

class ShotgunBullet : public Bullet {
public:
    void reset(const WeaponBulletModel* model) override;
};

class HeavycannonBullet : public Bullet {
public:
    bool init() override;
};

// The grenade and ice shots: a projectile with a particle trail that explodes when its model is
// finished; the node goes to the pool when the upper explosion's animation completes.
class ExplodingBullet : public Bullet {
public:
    ~ExplodingBullet() override;
    void reset(const WeaponBulletModel* model) override;
    void updateData() override;
    void recyle() override;
    virtual void bomb();
    void onAnimationFinished(engine::TrackEntry* entry);

    bool isExploded() const { return exploded_; }
    SkeletonAnimationExt* getLowerExplosion() const { return lower_.get(); }
    SkeletonAnimationExt* getUpperExplosion() const { return upper_; }
    engine::Sprite* getLight() const { return light_; }

protected:
    struct Look {
        const char* picture;
        const char* skeleton;
        const char* downAnimation;
        const char* upAnimation;
        engine::Color3B light;
        const char* trail;
        engine::Vec2 trailOffset;
        const char* sound;
        bool soundBeforeShake;
    };
    bool initLook(const Look& look);
    virtual bool isOwnModel(const WeaponBulletModel* model) const = 0;

    engine::RefPtr<SkeletonAnimationExt> lower_;
    SkeletonAnimationExt* upper_ = nullptr;
    engine::Sprite* light_ = nullptr;
    engine::ParticleSystem* trail_ = nullptr;
    bool exploded_ = false;
    const Look* look_ = nullptr;
};

class GrenadeBullet : public ExplodingBullet {
public:
    bool init() override;

protected:
    bool isOwnModel(const WeaponBulletModel* model) const override;
};

class IceBullet : public ExplodingBullet {
public:
    bool init() override;
    void reset(const WeaponBulletModel* model) override;
    void bomb() override;

protected:
    bool isOwnModel(const WeaponBulletModel* model) const override;
};
