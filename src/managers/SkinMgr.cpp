#include "managers/SkinMgr.h"

#include "document/AccessorySaver.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/base/Log.h"
#include "managers/ManagerDocs.h"
#include "managers/WeaponMgr.h"

SkinMgr* SkinMgr::getInst() {
    static SkinMgr instance;
    return &instance;
}

void SkinMgr::onPurchasedSkin(int skin) {
    saverOf<AccessorySaver>()->setSkin(skin);
    WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(WeaponMgr::getSkinWeaponId(skin));
    if (weapon == nullptr) {
        QV_LOGW("skin %d belongs to no weapon; kept as owned only", skin);
        return;
    }
    weapon->setSkin(skin);
}

void SkinMgr::onPurchasedGoldenSkins() {
    for (int skin : {4102, 4202, 4302, 4402}) onPurchasedSkin(skin);
}
