#pragma once
// The sprite of a cannon model: its skeleton turns the barrel with the model's angle, a shot
// flashes the muzzle, smokes (shotgun, heavy cannon), shakes the battle and sounds (battle 0).
// The player's drag becomes the model's aiming angle.

#include <string>

#include "battle/model/CannonListener.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/WeaponSkeleton.h"
#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

class CannonModel;

class Cannon : public engine::Node, public CannonListener, public CannonView {
public:
    explicit Cannon(CannonModel* model) : model_(model) {}
    bool init() override;
    static Cannon* create(CannonModel* model);
    ~Cannon() override;

    virtual void initSprite();
    virtual void updateData();
    void onShoot() override;
    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    // The angle (degrees, positive below the horizontal, clamped to [-90, 90]) at which the
    // cannon at the origin points toward the point.
    static float angleToward(const engine::Vec2& localPoint);
    // Turns the model toward a world point.
    void aimAt(const engine::Vec2& worldPoint);

    engine::Node* getNode() override { return this; }
    void touchBegan(const engine::Vec2& screenPoint) override;
    void touchMoved(const engine::Vec2& screenPoint) override;
    void touchEnded(const engine::Vec2& screenPoint) override;
    void touchCancelled() override;
    bool isActive() const override;
    void setActive(bool active) override;

    CannonModel* getModel() const { return model_; }
    SkeletonAnimationExt* getSkeleton() const { return weapon_.skeleton; }
    engine::Sprite* getMuzzleLight() const { return muzzleLight_; }
    engine::Sprite* getMuzzleFire() const { return muzzleFire_; }
    int getShotCount() const { return shotCount_; }

protected:
    int battleId_ = 0;
    engine::Sprite* muzzleLight_ = nullptr;
    engine::Sprite* muzzleFire_ = nullptr;
    int shotCount_ = 0;
    bool fire_ = false;
    WeaponSkeleton weapon_;
    CannonModel* model_;
};
