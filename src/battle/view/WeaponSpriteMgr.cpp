/*
 * Creates the sprites for a battle's two cannons and two towers, picking the class by weapon id,
 * and keeps them in slots without adding them as children here. Slot 0 of the cannons is the one
 * in use: it is what getCannon returns and the only cannon that updateData refreshes. Both towers
 * are refreshed.
 */
#include "battle/view/WeaponSpriteMgr.h"

#include <utility>

#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/CannonModel.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/Cannon.h"
#include "battle/view/LaserCannon.h"
#include "battle/view/SnipeTower.h"
#include "battle/view/Tower.h"

namespace {
constexpr int kLaser = 14, kSnipe = 21, kLightning = 24;
}

WeaponSpriteMgr* WeaponSpriteMgr::create(int battleIndex) {
    return engine::createAutoreleased<WeaponSpriteMgr>(battleIndex);
}

WeaponSpriteMgr::~WeaponSpriteMgr() = default;

bool WeaponSpriteMgr::init() {
    if (!Node::init()) return false;
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleIndex_);
    WeaponModelMgr* weapons = battle ? battle->getWeaponModelMgr() : nullptr;
    // A missing battle is no failure: the manager is still created, with empty slots, and its
    // getters return null.
    if (!weapons) return true;
    for (int i = 0; i < 2; ++i) {
        CannonModel* model = weapons->getCannon(i);
        if (!model) continue;
        Cannon* cannon = model->getWeaponId() == kLaser ? LaserCannon::create(model) : Cannon::create(model);
        if (!cannon) continue;
        // Cannons get the battle index after creation, whereas the towers below take it in create.
        cannon->setBattleId(battleIndex_);
        cannons_[i] = cannon;
    }
    for (int i = 0; i < 2; ++i) {
        TowerModel* model = weapons->getTower(i);
        if (!model) continue;
        switch (model->getWeaponId()) {
            case kSnipe:
                towers_[i] = SnipeTower::create(model, battleIndex_);
                break;
            case kLightning:
                towers_[i] = LightningTower::create(model, battleIndex_);
                break;
            default:
                towers_[i] = Tower::create(model, battleIndex_);
                break;
        }
    }
    return true;
}

CannonView* WeaponSpriteMgr::getCannon() { return cannons_[0].get(); }
engine::Node* WeaponSpriteMgr::getTowerDown() { return towers_[0].get(); }
engine::Node* WeaponSpriteMgr::getTowerUp() { return towers_[1].get(); }

// Only the slots trade places. The cannon moved to the front catches up with its model at the next
// updateData.
void WeaponSpriteMgr::changeCannon() { std::swap(cannons_[0], cannons_[1]); }

void WeaponSpriteMgr::updateData() {
    if (cannons_[0]) cannons_[0]->updateData();
    for (auto& tower : towers_)
        if (tower) tower->updateData();
}
