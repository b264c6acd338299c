#pragma once
// The grenade tower (weapon 22): a splash grenade at the nearest monster's feet.

#include "battle/model/ThrowTowerModel.h"

class GrenadeTowerModel : public ThrowTowerModel {
public:
    GrenadeTowerModel(int weaponId, bool lower, BattleModel& battle)
        : ThrowTowerModel(weaponId, lower, battle, {0, 27}, AIM_FEET) {}

protected:
    std::unique_ptr<SplashBulletModel> makeBullet() const override;
};
