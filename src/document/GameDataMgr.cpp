#include "document/GameDataMgr.h"

#include <algorithm>
#include <cstdint>

#include "base/util/EventDef.h"
#include "config/ConfigMath.h"
#include "document/AccessorySaver.h"
#include "document/AccountSaver.h"
#include "document/DocumentServices.h"
#include "document/GameConstants.h"
#include "document/GameDocument.h"
#include "document/GameSecurity.h"
#include "document/MaterialSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/SkillSaver.h"
#include "document/WeaponSaver.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"

namespace {
// The cast is unchecked: it relies on the document holding a saver of type T under T::NAME.
template <class T>
T* saverOf(GameDocument* document) {
    return static_cast<T*>(document->getSaver(T::NAME));
}

// Negates in 64 bits, since -INT_MIN does not fit an int; saturatingAdd brings the result back to
// int.
int negated(int v) { return saturatingAdd(0, -static_cast<int64_t>(v)); }
}  // namespace

// Defined here, where GameDocument is complete, because the header only forward-declares it and
// unique_ptr needs the full type to delete it.
GameDataMgr::GameDataMgr() = default;
GameDataMgr::~GameDataMgr() = default;

GameDataMgr* GameDataMgr::getInst(int index) {
    static GameDataMgr instances[2];
    if (index < 0 || index > 1) {
        QV_LOGE("GameDataMgr: no instance %d", index);
        return nullptr;
    }
    return &instances[index];
}

void GameDataMgr::setup(GameDocument* document) {
    document_ = document;
    // Records that setup was called, not that a document is bound: it stays true after
    // setup(nullptr).
    setuped_ = true;
}

GameDocument* GameDataMgr::doc() {
    if (document_ != nullptr) return document_;
    if (!unbound_) {
        QV_LOGE("GameDataMgr used without a document; changes are not kept");
        unbound_ = std::make_unique<GameDocument>();
    }
    return unbound_.get();
}

bool GameDataMgr::save() { return doc()->save(); }

void GameDataMgr::updateEvent(const std::string& name, void* data) {
    engine::EventDispatcher::getInstance().dispatchCustom(name, data);
}

MissionStageSaver* GameDataMgr::getMissionSaver() { return saverOf<MissionStageSaver>(doc()); }

BaseSaver* GameDataMgr::getSaver(const std::string& name) { return doc()->getSaver(name); }

const WeaponItemSaver* GameDataMgr::getWeapon(int weaponId) {
    return weaponId == 0 ? nullptr : saverOf<WeaponSaver>(doc())->getItem(weaponId);
}

const SkillItemSaver* GameDataMgr::getSkill(int weaponId) {
    return weaponId == 0 ? nullptr : saverOf<SkillSaver>(doc())->getItem(weaponId);
}

const AccessoryItemSaver* GameDataMgr::getAccessory(int accessoryId) {
    return accessoryId == 0 ? nullptr : saverOf<AccessorySaver>(doc())->getItem(accessoryId);
}

WeaponItemSaver* GameDataMgr::createWeapon(int weaponId) {
    return weaponId == 0 ? nullptr : saverOf<WeaponSaver>(doc())->createItem(weaponId);
}

SkillItemSaver* GameDataMgr::createSkill(int weaponId) {
    return weaponId == 0 ? nullptr : saverOf<SkillSaver>(doc())->createItem(weaponId);
}

AccessoryItemSaver* GameDataMgr::createAccessory(int accessoryId) {
    return accessoryId == 0 ? nullptr : saverOf<AccessorySaver>(doc())->createItem(accessoryId);
}

std::string GameDataMgr::getPlayerName() { return saverOf<AccountSaver>(doc())->getAnonymousName(); }

int GameDataMgr::getMaterial(int id) { return id == 0 ? 0 : saverOf<MaterialSaver>(doc())->getMaterialCount(id); }

const std::map<int, int>& GameDataMgr::getMaterials() { return saverOf<MaterialSaver>(doc())->getItems(); }

bool GameDataMgr::hasMaterials(const ItemAmounts& list) {
    for (const auto& [id, count] : list)
        if (getMaterial(id) < count) return false;
    return true;
}

void GameDataMgr::updateMaterial(int id, int delta, int reason) {
    if (id == 0) return;
    if (id == GameConstants::MATERIAL_COIN && delta < 0) DocumentServices::addAchievementExp(3, negated(delta));
    if (id == GameConstants::MATERIAL_WORKER && delta > 0) {
        // The worker total belongs to the local player's mines, whichever instance was called.
        // With 395 workers, a gain of 10 gives 405, stored as 400.
        MineSaver* mines = saverOf<MineSaver>(getInst(0)->doc());
        mines->setWorkerTotal(std::min(saturatingAdd(mines->getWorkerTotal(), delta), GameConstants::MAX_WORKER_TOTAL));
    }
    MaterialSaver* materials = saverOf<MaterialSaver>(doc());
    materials->updateMaterial(id, delta);
    // Has to follow the count update, because the red dots are recomputed from the document.
    if (GameConstants::isAccessoryFragment(id)) DocumentServices::checkWeaponRedDot();
    // Without this return, a zero delta would fall into the else branches below and be reported as
    // a use of 0.
    if (delta == 0) return;
    if (id == GameConstants::MATERIAL_COIN) {
        if (delta > 0) {
            DocumentServices::currencyGet(id, delta, reason);
            // Gains and uses are summed separately: +30 coins adds 30 to the get total, and -30
            // adds 30 to the use total, so spending never lowers what was gained.
            materials->setGetCoin(saturatingAdd(materials->getGetCoin(), delta));
        } else {
            DocumentServices::currencyUse(id, negated(delta), reason);
            materials->setUseCoin(saturatingAdd(materials->getUseCoin(), negated(delta)));
        }
    } else if (id == GameConstants::MATERIAL_CRYSTAL) {
        if (delta > 0) {
            DocumentServices::currencyGet(id, delta, reason);
            materials->setGetCrystal(saturatingAdd(materials->getGetCrystal(), delta));
        } else {
            DocumentServices::currencyUse(id, negated(delta), reason);
            materials->setUseCrystal(saturatingAdd(materials->getUseCrystal(), negated(delta)));
        }
    }
}

void GameDataMgr::updateMaterials(const ItemAmounts& list, int reason, bool add) {
    for (const auto& [id, count] : list) getInst(0)->updateMaterial(id, add ? count : negated(count), reason);
    // Posted once after the loop, so listeners see all the new counts together; an empty list
    // still posts it.
    updateEvent(EventDef::UI_updateMaterial, nullptr);
}

bool GameDataMgr::isWeaponEquipped(int weaponId) {
    WeaponSaver* weapons = saverOf<WeaponSaver>(doc());
    for (int slot = 0; slot < WeaponSaver::EQUIP_SLOTS; ++slot)
        if (weapons->getEquippedItem(slot) == weaponId) return true;
    return false;
}

int GameDataMgr::getEquippedWeapon(int slot) { return saverOf<WeaponSaver>(doc())->getEquippedItem(slot); }

void GameDataMgr::equip(int slot, int weaponId, bool force) {
    if (!force && isWeaponEquipped(weaponId)) return;
    saverOf<WeaponSaver>(doc())->setEquippedItem(slot, weaponId);
    save();
}

// Keeps two records in step: the weapon's slot names the accessory, and the accessory names its
// weapon and slot. For example, accessory 3001 sits in slot 0 of weapon 11 and is forced into slot
// 1 of weapon 12, which holds 3002. Slot 0 of weapon 11 becomes 0, 3002 gets weapon 0 and index
// -1, and weapon 12 and 3001 then point at each other.
int GameDataMgr::equipAccessory(int accessoryId, int weaponId, int slot, bool force) {
    WeaponSaver* weapons = saverOf<WeaponSaver>(doc());
    AccessorySaver* accessories = saverOf<AccessorySaver>(doc());
    const int oldWeapon = accessories->getItem(accessoryId)->getEquippedWeaponId();
    // Tested before force, so a forced call for the same weapon also returns 1, even when it names
    // another slot.
    if (oldWeapon == weaponId && oldWeapon != 0) return 1;
    if (oldWeapon != 0 && !force) return 2;
    // Items are created only after the refusals above, so a refused call adds nothing to the
    // document.
    WeaponItemSaver* weapon = weapons->createItem(weaponId);
    AccessoryItemSaver* accessory = accessories->createItem(accessoryId);
    // Needs the accessory's old index, so it has to run before that index is overwritten below.
    if (oldWeapon != 0) weapons->createItem(oldWeapon)->equipAccessory(accessory->getEquippedWeaponIndex(), 0);
    // Read before the slot is overwritten; afterwards the accessory that was there could not be
    // found and would still claim this weapon.
    const int displaced = weapon->getEquippedAccessory(slot);
    if (displaced != 0) {
        AccessoryItemSaver* other = accessories->createItem(displaced);
        other->setEquippedWeaponId(0);
        other->setEquippedWeaponIndex(-1);
    }
    weapon->equipAccessory(slot, accessoryId);
    accessory->setEquippedWeaponId(weaponId);
    accessory->setEquippedWeaponIndex(slot);
    save();
    DocumentServices::checkWeaponRedDot();
    updateEvent(EventDef::UI_updateWeapon, nullptr);
    return 0;
}

// The argument is ignored. Level 0 counts as locked, and the read-only getter keeps the question
// from adding cubes to the document.
bool GameDataMgr::isCubeActive(int) {
    for (int id = GameConstants::CUBE_FIRST; id <= GameConstants::CUBE_LAST; ++id)
        if (getAccessory(id)->getLevel() == 0) return false;
    return true;
}

// At stage 15 this unlocks weapons 12, 22 and 13, whose stages are 5, 10 and 15, but not 23, which
// needs 20. Weapons with unlock stage -1 are passed over.
void GameDataMgr::checkWeaponUnlock() {
    const int stage = getMissionSaver()->getStageId();
    std::vector<int> weapons = GameConstants::cannonIds();
    const std::vector<int> towers = GameConstants::towerIds();
    weapons.insert(weapons.end(), towers.begin(), towers.end());
    for (int id : weapons) {
        const int unlockStage = GameConstants::weaponUnlockStage(id);
        if (unlockStage == -1 || stage < unlockStage) continue;
        // Only level 0 is raised, so repeated calls leave upgraded weapons alone.
        if (getWeapon(id)->getLevel() == 0) createWeapon(id)->setLevel(1);
    }
}
