/*
 * Builds the player's cannons and towers from the equipped weapon ids and owns them for the length
 * of the battle. init() must run before the slots hold anything, and a slot may stay empty, so
 * each use tests its pointer. Index 0 of the cannons is whichever one is in use now: a swap
 * exchanges the two pointers and passes aim and firing state across.
 */
#include "battle/model/WeaponModelMgr.h"

#include <utility>

#include "battle/model/BattleModel.h"
#include "battle/model/CannonModel.h"
#include "battle/model/GrenadeTowerModel.h"
#include "battle/model/HeavyCannonModel.h"
#include "battle/model/IceTowerModel.h"
#include "battle/model/LaserCannonModel.h"
#include "battle/model/LightningTowerModel.h"
#include "battle/model/ShotgunModel.h"
#include "battle/model/SnipeTowerModel.h"
#include "battle/model/TowerModel.h"
#include "document/GameDataMgr.h"
#include "engine/base/Log.h"

WeaponModelMgr::WeaponModelMgr(BattleModel& battle) : battle_(battle), battleIndex_(battle.getBattleIndex()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete CannonModel and
// TowerModel to delete them and the header only declares their names.
WeaponModelMgr::~WeaponModelMgr() = default;

// Without a document for this battle all four slots stay as they are, which is empty on a first
// call.
void WeaponModelMgr::init() {
    GameDataMgr* document = GameDataMgr::getInst(battleIndex_);
    if (!document) return;
    cannons_[0] = createCannon(document->getEquippedWeapon(MAIN_SLOT));
    cannons_[1] = createCannon(document->getEquippedWeapon(BACKUP_SLOT));
    towers_[0] = createTower(document->getEquippedWeapon(LOWER_TOWER_SLOT), true);
    towers_[1] = createTower(document->getEquippedWeapon(UPPER_TOWER_SLOT), false);
    // Only the main cannon is switched on; the backup waits until changeCannon() activates it.
    if (cannons_[0]) cannons_[0]->setLogicActive(true);
    changed_ = false;
}

std::unique_ptr<CannonModel> WeaponModelMgr::createCannon(int weaponId) {
    std::unique_ptr<CannonModel> cannon;
    switch (weaponId) {
        case 11:
            cannon = std::make_unique<CannonModel>(weaponId, battle_);
            break;
        case 12:
            cannon = std::make_unique<ShotgunModel>(weaponId, battle_);
            break;
        case 13:
            cannon = std::make_unique<HeavyCannonModel>(weaponId, battle_);
            break;
        case 14:
            cannon = std::make_unique<LaserCannonModel>(weaponId, battle_);
            break;
        default:
            // Id 0 stands for an empty slot and passes silently, while any other unknown id, such
            // as a tower's 21 in a cannon slot, is logged.
            if (weaponId != 0) QV_LOGW("WeaponModelMgr: weapon %d is no cannon; the slot stays empty", weaponId);
            return nullptr;
    }
    // Runs for every kind after construction, so a new case above needs no setup call of its own.
    cannon->initVariables();
    return cannon;
}

std::unique_ptr<TowerModel> WeaponModelMgr::createTower(int weaponId, bool lower) {
    std::unique_ptr<TowerModel> tower;
    switch (weaponId) {
        case 21:
            tower = std::make_unique<SnipeTowerModel>(weaponId, lower, battle_);
            break;
        case 22:
            tower = std::make_unique<GrenadeTowerModel>(weaponId, lower, battle_);
            break;
        case 23:
            tower = std::make_unique<IceTowerModel>(weaponId, lower, battle_);
            break;
        case 24:
            tower = std::make_unique<LightningTowerModel>(weaponId, lower, battle_);
            break;
        default:
            if (weaponId != 0) QV_LOGW("WeaponModelMgr: weapon %d is no tower; the slot stays empty", weaponId);
            return nullptr;
    }
    tower->initVariables();
    return tower;
}

CannonModel* WeaponModelMgr::getCannon(int index) const {
    return index == 0 || index == 1 ? cannons_[index].get() : nullptr;
}

TowerModel* WeaponModelMgr::getTower(int index) const {
    return index == 0 || index == 1 ? towers_[index].get() : nullptr;
}

// The order is main cannon, lower tower, backup cannon, upper tower. The backup is stepped even
// while its logic is inactive.
void WeaponModelMgr::update(float dt) {
    if (cannons_[0]) cannons_[0]->update(dt);
    if (towers_[0]) towers_[0]->update(dt);
    if (cannons_[1]) cannons_[1]->update(dt);
    if (towers_[1]) towers_[1]->update(dt);
}

bool WeaponModelMgr::changeCannon() {
    // Without a main cannon there is nothing to swap from.
    if (!cannons_[0] || !cannons_[1]) return false;
    // Only ownership moves between the slots; the objects stay where they are. A pointer taken
    // earlier from getCannon(0) remains valid but now belongs to the backup.
    std::swap(cannons_[0], cannons_[1]);
    // Tells whether the cannons are exchanged compared with init(), so a second swap brings it
    // back to false.
    changed_ = !changed_;
    CannonModel& main = *cannons_[0];
    CannonModel& old = *cannons_[1];
    // A player who holds fire through the switch keeps firing: the new cannon starts before the
    // old one ends. If the old one was idle, neither call is made.
    if (old.isShooting()) {
        main.startShoot();
        old.endShoot();
    }
    // The new cannon takes over the old direction, otherwise the aim would jump to wherever it
    // last pointed.
    main.setAngle(old.getAngle());
    main.setLogicActive(true);
    old.setLogicActive(false);
    return true;
}
