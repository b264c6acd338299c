/*
 * Records bought skins as owned and puts skins onto their weapons in the player's document.
 * Purchases change only the savers, while wearing a skin also saves and posts the weapon event.
 */
#include "managers/SkinMgr.h"

#include "base/util/EventDef.h"
#include "document/AccessorySaver.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/base/Log.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/WeaponMgr.h"

SkinMgr* SkinMgr::getInst() {
    static SkinMgr instance;
    return &instance;
}

void SkinMgr::onPurchasedSkin(int skin) {
    // Ownership is recorded before the weapon is looked up, so a skin without a weapon still
    // counts as owned.
    saverOf<AccessorySaver>()->setSkin(skin);
    WeaponItemSaver* weapon = GameDataMgr::getInst(0)->createWeapon(WeaponMgr::getSkinWeaponId(skin));
    if (weapon == nullptr) {
        QV_LOGW("skin %d belongs to no weapon; kept as owned only", skin);
        return;
    }
    weapon->setSkin(skin);
}

void SkinMgr::onPurchasedGoldenSkins() {
    for (int skin : {4102, 4202, 4302, 4402}) onPurchasedSkin(skin);
}

int SkinMgr::wearSkin(int skin) {
    const AccessorySaver* owned = saverOf<AccessorySaver>();
    if (owned == nullptr || !owned->isSkin(skin)) {
        QV_LOGW("skin %d is not owned; not worn", skin);
        return ResultCode::NOT_ACTIVE;
    }
    const int weaponId = WeaponMgr::getSkinWeaponId(skin);
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId);
    if (weapon == nullptr) {
        QV_LOGW("skin %d belongs to no weapon; not worn", skin);
        return ResultCode::NOT_ACTIVE;
    }
    // Returning here spares a save and an event when nothing would change.
    if (weapon->getSkin() == skin) return ResultCode::OK;
    GameDataMgr::getInst(0)->createWeapon(weaponId)->setSkin(skin);
    // A failed save is only logged: the skin stays on the weapon in memory, the event is still
    // posted and the result is OK.
    if (!GameDataMgr::getInst(0)->save()) QV_LOGW("skin %d worn but the document could not be saved", skin);
    GameDataMgr::updateEvent(EventDef::UI_updateWeapon, nullptr);
    return ResultCode::OK;
}
