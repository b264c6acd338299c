#pragma once
// A shotgun pellet: a short-lived bullet with its own speed and angle jitter, one tenth of the
// shot's damage per hit.

#include "battle/model/WeaponBulletModel.h"

class ShotgunBulletModel : public WeaponBulletModel {
public:
    static constexpr float LIFE = 0.3f;
    static constexpr float DAMAGE_SHARE = 0.1f;

    ShotgunBulletModel(int weaponId, int baseSpeed);

    // Angle jitter of -1, 0 or +1 degree and a speed of extraSpeed + base speed - 0..799.
    void init(float x, float y, float angle, float extraSpeed);
    bool update(float dt) override;
    bool hitMonster(MonsterModel* monster, float share, bool ends) override;
    float getDuration() const { return life_; }
    float getSpeed() const { return speed_; }

private:
    float life_ = LIFE;
    float speed_;
};
