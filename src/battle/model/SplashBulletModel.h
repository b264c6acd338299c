#pragma once
// A bullet that flies to a destination without touching monsters on the way and bursts there:
// the shot's share is split evenly among the monsters in the radius. The grenade and ice kinds.

#include "battle/model/WeaponBulletModel.h"

class SplashBulletModel : public WeaponBulletModel {
public:
    // Straight at FLIGHT_SPEED from (x, y) toward the destination.
    void init(float x, float y, float destX, float destY);
    bool update(float dt) override;
    // Bursts within MAX_MOVE_DISTANCE + 5 of the destination.
    bool detectCollision() override;
    virtual engine::Vec2 getDest() const { return {destX_, destY_}; }
    int getRadius() const { return radius_; }

    static constexpr float FLIGHT_SPEED = 2000;

protected:
    SplashBulletModel(int weaponId, int radius) : WeaponBulletModel(weaponId), radius_(radius) {}
    // Damage of the burst; the ids are the monsters in the circle, n their number.
    virtual void bomb();
    // The share of the whole shot that the monsters in the circle split.
    virtual float totalShare() const = 0;
    // After the damage, for each monster of the circle that is still found.
    virtual void afterHit(MonsterModel&) {}

    int radius_;
};
