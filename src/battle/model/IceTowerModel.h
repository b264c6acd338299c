#pragma once
// The ice tower (weapon 23): a freezing bomb at the nearest monster's feet, aimed at its center.

#include "battle/model/ThrowTowerModel.h"

class IceTowerModel : public ThrowTowerModel {
public:
    IceTowerModel(int weaponId, bool lower, BattleModel& battle)
        : ThrowTowerModel(weaponId, lower, battle, {0, 17}, AIM_CENTER) {}

protected:
    std::unique_ptr<SplashBulletModel> makeBullet() const override;
};
