#pragma once
// The grenade tower's shot: bursts at its target's place for the splash share of the damage.

#include "battle/model/SplashBulletModel.h"

class GrenadeBulletModel : public SplashBulletModel {
public:
    GrenadeBulletModel(int weaponId, float splashShare, int radius)
        : SplashBulletModel(weaponId, radius), splashShare_(splashShare) {}

protected:
    float totalShare() const override { return splashShare_; }

private:
    float splashShare_;
};
