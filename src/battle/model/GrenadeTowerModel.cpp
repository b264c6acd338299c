/*
 * Builds the tower's shot; special1_ is in thousandths, so 600 gives a splash share of 0.6.
 */
#include "battle/model/GrenadeTowerModel.h"

#include "battle/model/GrenadeBulletModel.h"

std::unique_ptr<SplashBulletModel> GrenadeTowerModel::makeBullet() const {
    return std::make_unique<GrenadeBulletModel>(weaponId_, static_cast<float>(special1_) / 1000.0f, special2_);
}
