#pragma once
// The sprites of the monsters' projectiles: bricks, spit, javelins and gun bullets as plain
// pictures, and the rocket with smoke, fire and an explosion that shakes the battlefield. Pooled
// per battle index under the projectile's type id.

#include "engine/core/Node.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class MonsterBulletModel;
class SkeletonAnimationExt;

class MonsterBullet : public engine::Node {
public:
    static constexpr int RPG_TYPE = 6;

    static MonsterBullet* create(int typeId);
    bool init() override;
    ~MonsterBullet() override;
    virtual void reset(const MonsterBulletModel* model, int typeId);
    virtual void bomb();
    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }
    void initSprite();
    void updateStatus();
    const MonsterBulletModel* getModel() const { return model_; }
    int getType() const { return type_; }
    engine::Node* getPicture() const { return picture_; }

    // The picture of a projectile type.
    static const char* pictureOf(int typeId);

protected:
    int battleId_ = 0;
    engine::Node* picture_ = nullptr;
    const MonsterBulletModel* model_ = nullptr;
    int type_ = -1;
};

class RpgBullet : public MonsterBullet {
public:
    static constexpr float EXPLOSION_SECONDS = 1.0f;

    bool init() override;
    void reset(const MonsterBulletModel* model, int typeId) override;
    void bomb() override;
    SkeletonAnimationExt* getExplosion() const { return explosion_; }
    engine::ParticleSystem* getSmoke() const { return smoke_; }
    engine::ParticleSystem* getFire() const { return fire_; }

private:
    engine::ParticleSystem* smoke_ = nullptr;
    engine::ParticleSystem* fire_ = nullptr;
    SkeletonAnimationExt* explosion_ = nullptr;
};
