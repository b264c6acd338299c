#pragma once
// The ice tower's shot: bursts at its target's place for the whole damage and freezes the
// monsters in the circle that are still alive.

#include "battle/model/SplashBulletModel.h"

class IceBulletModel : public SplashBulletModel {
public:
    IceBulletModel(int weaponId, float freezeTime, int radius)
        : SplashBulletModel(weaponId, radius), freezeTime_(freezeTime) {}
    float getFreezeTime() const { return freezeTime_; }

protected:
    float totalShare() const override { return 1.0f; }
    void afterHit(MonsterModel& monster) override;

private:
    float freezeTime_;
};
