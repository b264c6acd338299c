/*
 * Builds the tower's shot; special1_ is in thousandths, so 1500 freezes for 1.5 seconds.
 */
#include "battle/model/IceTowerModel.h"

#include "battle/model/IceBulletModel.h"

std::unique_ptr<SplashBulletModel> IceTowerModel::makeBullet() const {
    return std::make_unique<IceBulletModel>(weaponId_, static_cast<float>(special1_) / 1000.0f, special2_);
}
