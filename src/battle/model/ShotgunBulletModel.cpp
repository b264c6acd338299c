/*
 * Gives a pellet its random angle and speed at launch and removes it when its short life runs out.
 */
#include "battle/model/ShotgunBulletModel.h"

#include "battle/model/RandomManager.h"

ShotgunBulletModel::ShotgunBulletModel(int weaponId, int baseSpeed)
    : WeaponBulletModel(weaponId), speed_(static_cast<float>(baseSpeed)) {}

void ShotgunBulletModel::init(float x, float y, float angle, float extraSpeed) {
    const float jitter = static_cast<float>(1 - RandomManager::getGameNextInt(3));
    const float slower = static_cast<float>(RandomManager::getGameNextInt(800));
    // Builds on the base speed from the constructor, so call init() once per pellet. Base 1500,
    // extra 1200 and a draw of 300 give 2400.
    speed_ = extraSpeed - slower + speed_;
    WeaponBulletModel::init(x, y, speed_, angle + jitter);
}

bool ShotgunBulletModel::update(float dt) {
    life_ -= dt;
    if (life_ < 0) remove();
    return WeaponBulletModel::update(dt);
}

bool ShotgunBulletModel::hitMonster(MonsterModel* monster, float, bool ends) {
    return WeaponBulletModel::hitMonster(monster, DAMAGE_SHARE, ends);
}
