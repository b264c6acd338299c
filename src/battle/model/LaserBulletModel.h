#pragma once
// The laser cannon's shot: no flight, one full hit on its target in its first update.

#include "battle/model/WeaponBulletModel.h"

class LaserBulletModel : public WeaponBulletModel {
public:
    LaserBulletModel(int weaponId, int targetSeqId) : WeaponBulletModel(weaponId), target_(targetSeqId) {}

    bool update(float dt) override;
    int getTarget() const { return target_; }

private:
    int target_;
};
