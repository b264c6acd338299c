// The checks of RedDotMgr: which keys of each tree are lit, from the local player's document and
// the managers. They switch keys on and off and never add a badge.

#include <set>
#include <string>

#include "base/util/ServerClock.h"
#include "document/AccessoryItemSaver.h"
#include "document/DailySaver.h"
#include "document/GameDataMgr.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "document/TutorialSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/base/Log.h"
#include "managers/AccessoryMgr.h"
#include "managers/AchievementMgr.h"
#include "managers/HeadIconMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"
#include "managers/StatRecords.h"
#include "managers/UIDataMgr.h"
#include "ui/RedDotMgr.h"

namespace {
constexpr int CANNONS[] = {11, 12, 13};
constexpr int TOWERS[] = {21, 22, 23};
constexpr int CATALOG_CANNONS = 0;
constexpr int CATALOG_TOWERS = 1;
constexpr int STORE_MATERIALS[] = {1001, 1002, 1003, 1010, 1020};
constexpr int EQUIP_POSITIONS = 4;

GameDataMgr* local() { return GameDataMgr::getInst(0); }

bool isOwned(int weaponId) {
    const WeaponItemSaver* weapon = local()->getWeapon(weaponId);
    return weapon != nullptr && weapon->getLevel() > 0;
}

int accessoryType(const WeaponData& data, int position) {
    switch (position) {
        case 0:
            return data.accessory1;
        case 1:
            return data.accessory2;
        case 2:
            return data.accessory3;
        default:
            return data.accessory4;
    }
}

// A check whose rules belong to a manager that is not built yet leaves its tree as it is.
void waitsFor(const char* check, const char* manager) {
    static std::set<std::string> warned;
    if (warned.insert(check).second)
        QV_LOGW("red dots: %s needs %s, which is not built yet; tree left as it is", check, manager);
}
}  // namespace

void RedDotMgr::init() {
    checkWeapon();
    checkAchievement();
    checkGameEvents();
    checkSign();
    checkEnergy();
    checkShop();
    checkMail();
    checkCombat();
    checkMine();
    checkStore();
    checkHeadIcon();
}

void RedDotMgr::checkWeapon() {
    RedDotTree& tree = getTree(RedDotKind::Weapon);
    bool cannons = false;
    for (int id : CANNONS) {
        checkWeapon(id);
        cannons = cannons || tree.has(id);
    }
    bool towers = false;
    for (int id : TOWERS) {
        checkWeapon(id);
        towers = towers || tree.has(id);
    }
    if (cannons) {
        tree.ensure(CATALOG_CANNONS);
    } else {
        tree.drop(CATALOG_CANNONS);
    }
    if (towers) {
        tree.ensure(CATALOG_TOWERS);
    } else {
        tree.drop(CATALOG_TOWERS);
    }
}

void RedDotMgr::checkWeapon(int weaponId) {
    for (int position = 0; position < EQUIP_POSITIONS; ++position) {
        if (isOwned(weaponId)) checkWeaponEquipPos(weaponId, position);
    }
}

void RedDotMgr::checkWeaponEquipPos(int weaponId, int position) {
    RedDotTree& tree = getTree(RedDotKind::Weapon);
    bool lit = false;
    if (const WeaponData* data = UIDataMgr::getInst(0)->getWeaponData(local()->getWeapon(weaponId), true)) {
        for (int id : AccessoryMgr::getList(accessoryType(*data, position))) {
            const AccessoryItemSaver* accessory = local()->getAccessory(id);
            const bool locked = accessory == nullptr || accessory->getLevel() < 1;
            if (locked && AccessoryMgr::unlock(id, true) == ResultCode::OK) {
                lit = true;
                break;
            }
        }
    }
    if (lit) {
        tree.ensure(weaponId).ensure(position);
    } else if (RedDotTree* weapon = tree.find(weaponId)) {
        weapon->drop(position);
        if (!weapon->isLit()) tree.drop(weaponId);
    }
    removeRootDotsWhenDark(RedDotKind::Weapon);
}

void RedDotMgr::checkStore() {
    RedDotTree& tree = getTree(RedDotKind::Store);
    for (int id : STORE_MATERIALS) {
        const int needed = MaterialMgr::getComposeOrDecompseData(id).second;
        if (local()->getMaterial(id) < needed) {
            tree.drop(id);
        } else {
            tree.ensure(id);
        }
    }
}

void RedDotMgr::checkAchievement() {
    RedDotTree& tree = getTree(RedDotKind::Achievement);
    AchievementMgr* achievements = AchievementMgr::getInstance();
    for (int id : achievements->getItems()) {
        if (achievements->isComplete(id)) {
            tree.ensure(id);
        } else {
            tree.drop(id);
        }
    }
    removeRootDotsWhenDark(RedDotKind::Achievement);
}

void RedDotMgr::checkMail() {
    RedDotTree& tree = getTree(RedDotKind::Mail);
    if (const MailSaver* mails = saverOf<MailSaver>()) {
        for (const auto& mail : mails->getItems()) {
            if (mail->getClaimed()) {
                tree.drop(mail->getSeqId());
            } else {
                tree.ensure(mail->getSeqId());
            }
        }
    }
    removeRootDotsWhenDark(RedDotKind::Mail);
}

void RedDotMgr::checkMine() { waitsFor("checkMine", "MineMgr"); }
void RedDotMgr::checkDifficult() { waitsFor("checkDifficult", "MissionManager"); }
void RedDotMgr::checkCombat() { waitsFor("checkCombat", "CombatMgr"); }
void RedDotMgr::checkEnergy() { waitsFor("checkEnergy", "MissionManager"); }
void RedDotMgr::checkGameEvents() { waitsFor("checkGameEvents", "GameEventMgr and ShopMgr"); }
void RedDotMgr::checkShop() { waitsFor("checkShop", "ShopMgr"); }

void RedDotMgr::checkHeadIcon() {
    RedDotTree& tree = getTree(RedDotKind::HeadIcon);
    const TutorialSaver* viewed = saverOf<TutorialSaver>();
    for (int id : HeadIconMgr::getInst()->getExtensionHeadIcons()) {
        if (viewed != nullptr && viewed->isHeadiconViewed(id)) {
            tree.drop(id);
        } else {
            tree.ensure(id);
        }
    }
    removeRootDotsWhenDark(RedDotKind::HeadIcon);
}

void RedDotMgr::checkSign() {
    const DailySaver* daily = saverOf<DailySaver>();
    if (daily != nullptr && ServerClock::getDayNum(daily->getSignLastTime()) >= 1) {
        getTree(RedDotKind::Sign).ensure(0);
    } else {
        getTree(RedDotKind::Sign).clear();
    }
}
