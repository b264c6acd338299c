#pragma once
// The sprite of a tower model: its skeleton follows the model's angle and plays the attack on a
// shot. The snipe and lightning towers add their crosshair and bolts.

#include <new>
#include <string>

#include "battle/model/TowerListener.h"
#include "engine/core/Node.h"

class SkeletonAnimationExt;
class TowerModel;

class Tower : public engine::Node, public TowerListener {
public:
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
    SkeletonAnimationExt* getSkeleton() const { return skeleton_; }

protected:
    Tower(TowerModel* model, int battleIndex) : battleId_(battleIndex), model_(model) {}
    bool init() override;
    template <typename T>
    static T* make(TowerModel* model, int battleIndex);

    int battleId_;
    TowerModel* model_;
    SkeletonAnimationExt* skeleton_ = nullptr;
    std::string attack_;
};

template <typename T>
T* Tower::make(TowerModel* model, int battleIndex) {
    if (!model) return nullptr;
    T* tower = new (std::nothrow) T(model, battleIndex);
    if (!tower) return nullptr;
    if (!tower->init()) {
        delete tower;
        return nullptr;
    }
    tower->autorelease();
    return tower;
}
