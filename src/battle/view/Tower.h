#pragma once
// The sprite of a tower model: its skeleton follows the model's angle and plays the attack on a
// shot. The snipe and lightning towers add their crosshair and bolts.

#include <string>

#include "battle/model/TowerListener.h"
#include "battle/view/WeaponSkeleton.h"
#include "engine/core/Node.h"

class SkeletonAnimationExt;
class TowerModel;

class Tower : public engine::Node, public TowerListener {
public:
    Tower(TowerModel* model, int battleIndex) : battleId_(battleIndex), model_(model) {}
    bool init() override;
    static Tower* create(TowerModel* model, int battleIndex);
    ~Tower() override;

    virtual void initSprites();
    void onShoot() override;
    virtual void updateData();
    void onLockTarget() override {}
    void onLostTarget() override {}
    void onAttackAnimation() override {}

    TowerModel* getModel() const { return model_; }
    int getBattleId() const { return battleId_; }
    SkeletonAnimationExt* getSkeleton() const { return weapon_.skeleton; }

protected:
    int battleId_;
    TowerModel* model_;
    WeaponSkeleton weapon_;
};
