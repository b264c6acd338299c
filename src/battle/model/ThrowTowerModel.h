#pragma once
// A tower that throws a bursting bullet at its target's feet: the grenade tower (weapon 22,
// splash share special 1 per mille, radius special 2) and the ice tower (weapon 23, freeze time
// special 1 milliseconds, radius special 2). Both aim at the nearest monster.

#include <memory>

#include "battle/model/TowerModel.h"

class SplashBulletModel;

class ThrowTowerModel : public TowerModel {
public:
    void onShoot() override;

protected:
    ThrowTowerModel(int weaponId, bool lower, BattleModel& battle, engine::Vec2 muzzleOffset, int aimPoint);
    virtual std::unique_ptr<SplashBulletModel> makeBullet() const = 0;
};
