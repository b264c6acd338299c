/*
 * Refills the field with bullets: those not yet finished are counted, and each missing one is
 * placed from the random sequence and handed to the manager.
 */
#include "StressField.h"

#include <memory>

#include "battle/model/BulletModelMgr.h"
#include "battle/model/RandomManager.h"
#include "battle/model/WeaponBulletModel.h"

void topUpBullets(BulletModelMgr& bullets, std::size_t target) {
    std::size_t live = 0;
    for (const auto& bullet : bullets.getBullets()) live += bullet->isFinished() ? 0 : 1;
    // With 997 live and a target of 1000, three are added; at or above the target nothing is
    // drawn.
    for (; live < target; ++live) {
        auto bullet = std::make_unique<WeaponBulletModel>(11);
        const float x = 100.0f + static_cast<float>(RandomManager::getGameNextInt(1200));
        const float y = 150.0f + static_cast<float>(RandomManager::getGameNextInt(600));
        const float angle = static_cast<float>(RandomManager::getGameNextInt(61) - 30);
        bullet->init(x, y, 4000, angle);
        bullets.addBullet(std::move(bullet));
    }
}
