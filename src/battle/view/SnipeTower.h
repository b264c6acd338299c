#pragma once
// The snipe tower: a lock puts the crosshair on the target monster; the shot draws the tracer
// and takes the crosshair away.

#include "battle/view/SnipeAim.h"
#include "battle/view/Tower.h"

class SnipeTower : public Tower {
public:
    using Tower::Tower;
    bool init() override;
    static SnipeTower* create(TowerModel* model, int battleIndex);
    ~SnipeTower() override;

    void onShoot() override;
    void updateData() override;
    void onLockTarget() override;
    void onLostTarget() override;
    SnipeAim* getAim() const { return aim_.get(); }

private:
    engine::RefPtr<SnipeAim> aim_;
};

// The lightning tower: a charge-up before the attack and one bolt to each struck monster.
class LightningTower : public Tower {
public:
    using Tower::Tower;
    static LightningTower* create(TowerModel* model, int battleIndex);

    void initSprites() override;
    void onShoot() override;
    void onAttackAnimation() override;
    int getBoltCount() const { return bolts_; }

private:
    SkeletonAnimationExt* charge_ = nullptr;
    int bolts_ = 0;
};
