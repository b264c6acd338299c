// The checks of RedDotMgr: which keys of each tree are lit, from the local player's document and
// the managers. They switch keys on and off and never add a badge.

#include "base/util/ServerClock.h"
#include "document/AccessoryItemSaver.h"
#include "document/DailySaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GiftpackSaver.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/ShopSaver.h"
#include "document/TutorialSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/AccessoryMgr.h"
#include "managers/AchievementMgr.h"
#include "managers/CombatMgr.h"
#include "managers/GameEventMgr.h"
#include "managers/HeadIconMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/MaterialMgr.h"
#include "managers/MineMgr.h"
#include "managers/MissionManager.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "managers/StatRecords.h"
#include "managers/UIDataMgr.h"
#include "ui/RedDotMgr.h"

namespace {
// Weapon ids are keys at the root of the weapon tree, beside the catalog keys 0 and 1 below, so no
// weapon id may be 0 or 1.
constexpr int CANNONS[] = {11, 12, 13};
constexpr int TOWERS[] = {21, 22, 23};
constexpr int CATALOG_CANNONS = 0;
constexpr int CATALOG_TOWERS = 1;
constexpr int STORE_MATERIALS[] = {1001, 1002, 1003, 1010, 1020};
// Positions 0 to 3, one for each accessory field that accessoryType can return.
constexpr int EQUIP_POSITIONS = 4;
constexpr int DIFFICULTIES = 3;
constexpr int WEEK_DAYS = 7;
constexpr int SHOP_TAB_GIFTPACKS = 2;
// The mine tree's key for a mine screen never viewed (mine ids are not 0).
constexpr int MINE_SCREEN_NOT_VIEWED = 0;

GameDataMgr* local() { return GameDataMgr::getInst(0); }

// The checks that read the managers need the local document bound.
bool documentReady() { return local()->isSetuped(); }

// Reads the local mission record; the checks below test documentReady before they call it.
int stage() { return local()->getMissionSaver()->getStageId(); }

// A stored weapon at level 0 counts as not owned, the same as one without a record.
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
        // Position 3, and also any number outside 0 to 3.
        default:
            return data.accessory4;
    }
}

}  // namespace

// Several of these checks return without touching their tree while the local document is not set
// up, so a run made before that leaves those trees as they were.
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

// Checks the weapons one by one and then derives the two catalog keys from the result. If 12 is
// the only weapon lit, key 0 is switched on and key 1 is dropped.
void RedDotMgr::checkWeapon() {
    RedDotTree& tree = getTree(RedDotKind::Weapon);
    bool cannons = false;
    for (int id : CANNONS) {
        checkWeapon(id);
        // Read after the weapon's own check, so it sees the fresh state. The short circuit skips
        // only this lookup, never the check above it.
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
        // For a weapon that is not owned nothing is evaluated, and its keys stay as they are.
        if (isOwned(weaponId)) checkWeaponEquipPos(weaponId, position);
    }
}

// Lights a position when at least one accessory of its type is still locked and the manager
// answers OK to unlocking it. Without weapon data the position counts as dark.
void RedDotMgr::checkWeaponEquipPos(int weaponId, int position) {
    RedDotTree& tree = getTree(RedDotKind::Weapon);
    bool lit = false;
    if (const WeaponData* data = UIDataMgr::getInst(0)->getWeaponData(local()->getWeapon(weaponId), true)) {
        for (int id : AccessoryMgr::getList(accessoryType(*data, position))) {
            const AccessoryItemSaver* accessory = local()->getAccessory(id);
            // No record and level 0 both mean locked; accessories from level 1 up cannot light the
            // position.
            const bool locked = accessory == nullptr || accessory->getLevel() < 1;
            if (locked && AccessoryMgr::unlock(id, true) == ResultCode::OK) {
                lit = true;
                break;
            }
        }
    }
    if (lit) {
        // Two levels of keys: weapon 12 with position 2 becomes key 12 at the root and key 2 under
        // it.
        tree.ensure(weaponId).ensure(position);
    } else if (RedDotTree* weapon = tree.find(weaponId)) {
        weapon->drop(position);
        // The weapon's key goes with its last lit position; otherwise it would stay at the root
        // with nothing under it.
        if (!weapon->isLit()) tree.drop(weaponId);
    }
    removeRootDotsWhenDark(RedDotKind::Weapon);
}

void RedDotMgr::checkStore() {
    RedDotTree& tree = getTree(RedDotKind::Store);
    for (int id : STORE_MATERIALS) {
        const int needed = MaterialMgr::getComposeOrDecompseData(id).second;
        // Reaching the amount is enough: with 10 needed, 9 owned is dark and 10 is lit.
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
    // Only the ids listed now are visited, each switched on while the manager calls it complete.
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
    // Without mail data no key changes, but the root clean-up at the end still runs.
    if (const MailSaver* mails = saverOf<MailSaver>()) {
        for (const auto& mail : mails->getItems()) {
            // Keys are the mails' sequence ids, and claiming is what puts one out; nothing else
            // about the mail is considered here.
            if (mail->getClaimed()) {
                tree.drop(mail->getSeqId());
            } else {
                tree.ensure(mail->getSeqId());
            }
        }
    }
    removeRootDotsWhenDark(RedDotKind::Mail);
}

void RedDotMgr::checkMine() {
    if (!documentReady() || stage() < MineMgr::UNLOCK_STAGE) return;
    RedDotTree& tree = getTree(RedDotKind::Mine);
    // Worked out once for all mines: a single free worker marks every idle mine.
    const bool freeWorkers = local()->getMaterial(GameConstants::MATERIAL_WORKER) >= 1;
    MineSaver* mines = saverOf<MineSaver>();
    for (const auto& [id, mine] : mines->getItems()) {
        // A mine is lit for one of two reasons. With 3 workers and no time left it is finished;
        // with no workers, level 1 or more and a free worker at hand it is idle. An empty mine at
        // level 0 stays dark.
        const bool finished = mine->getWorkerNum() >= 1 && MineMgr::getInst()->getWorkingLeftTime(id) == 0;
        const bool idle = freeWorkers && mine->getWorkerNum() < 1 && mine->getLevel() >= 1;
        if (finished || idle) {
            tree.ensure(id);
        } else {
            tree.drop(id);
        }
    }
    // This key shares the root with the mine ids, so the tree can be lit when no mine needs
    // attention.
    if (mines->getViewed()) {
        tree.drop(MINE_SCREEN_NOT_VIEWED);
    } else {
        tree.ensure(MINE_SCREEN_NOT_VIEWED);
    }
}

void RedDotMgr::checkDifficult() {
    if (!documentReady()) return;
    RedDotTree& tree = getTree(RedDotKind::Difficult);
    const MissionStageSaver* missions = local()->getMissionSaver();
    for (int d = 0; d < DIFFICULTIES; ++d) {
        // Each difficulty is lit from the stage that unlocks it until it has been viewed.
        if (!missions->isDifficultViewed(d) && stage() >= MissionManager::DIFFCULT_UNLOCK_STAGE_ID[d]) {
            tree.ensure(d);
        } else {
            tree.drop(d);
        }
    }
}

void RedDotMgr::checkCombat() {
    if (!documentReady()) return;
    RedDotTree& tree = getTree(RedDotKind::Combat);
    const int unlockStage = CombatMgr::getInst()->getUnlockZoneId(CombatMgr::MODE_SURVIVAL);
    if (stage() >= unlockStage && !local()->getMissionSaver()->getCombatViewed()) {
        tree.ensure(0);
    } else {
        // The check lights no key but 0 in this tree, so clearing the whole tree switches it off.
        tree.clear();
    }
}

void RedDotMgr::checkEnergy() {
    if (!documentReady()) return;
    RedDotTree& tree = getTree(RedDotKind::Energy);
    MissionManager* missions = MissionManager::getInstance();
    // Energy above the full mark counts as full too.
    if (missions->getEnergy() >= missions->getEnergyFull()) {
        tree.ensure(0);
    } else {
        tree.clear();
    }
}

void RedDotMgr::checkGameEvents() {
    // Reading the active events may count a login, whose own check would run inside this one;
    // this run reads the state after it anyway.
    if (!documentReady() || checkingGameEvents_) return;
    // Set before the active events are read, since that read can lead back here. It is reset only
    // at the end, so a return added in between would block all later runs.
    checkingGameEvents_ = true;
    RedDotTree& tree = getTree(RedDotKind::GameEvent);
    GameEventMgr* events = GameEventMgr::getInstance();
    ShopMgr* shop = ShopMgr::getInstance();
    for (int id : events->getActiveEvents()) {
        if (GameEventMgr::isGiftpack(id)) {
            // The pack's id is the event id counted from the first gift pack event, so the base
            // itself maps to 0.
            const GiftpackSaver* pack =
                saverOf<ShopSaver>()->getGiftpackLocal(id - GameEventMgr::EVENT_GIFTPACK_WEAPON);
            if (pack->getViewed()) {
                tree.drop(id);
            } else {
                tree.ensure(id);
            }
        } else if (id == GameEventMgr::EVENT_CARD) {
            // One claimable card is enough; the second is asked about only when the first does not
            // answer OK.
            if (shop->onClaimMonthCard(true) == ResultCode::OK || shop->onClaimForeverCard(true) == ResultCode::OK) {
                tree.ensure(id);
            } else {
                tree.drop(id);
            }
        } else if (id == GameEventMgr::EVENT_WEEKLY_MISSION) {
            // Days 0 to 6 are keys under the event. The event's key is dropped when no day under
            // it is lit, and a later day with a reward creates it again, so the result after the
            // loop is right for the whole week.
            for (int day = 0; day < WEEK_DAYS; ++day) {
                if (events->hasWeeklyMissionReward(day)) {
                    tree.ensure(id).ensure(day);
                } else if (RedDotTree* weekly = tree.find(id)) {
                    weekly->drop(day);
                    if (!weekly->isLit()) tree.drop(id);
                }
            }
        } else if (id == GameEventMgr::EVENT_SUPPLY_BOX) {
            // Without a corrected server time the free draw keeps its state.
            if (!ServerClock::isServerTimeCorrected()) continue;
            if (events->getSlotLeftTime() == 0) {
                tree.ensure(id);
            } else {
                tree.drop(id);
            }
        }
    }
    removeRootDotsWhenDark(RedDotKind::GameEvent);
    checkingGameEvents_ = false;
}

void RedDotMgr::checkShop() {
    if (!documentReady()) return;
    RedDotTree& tree = getTree(RedDotKind::Shop);
    // Called for its effect: every pack on offer gets a stored record, a never-bought one its stock.
    ShopMgr::getInstance()->getGiftpackItems();
    // One unviewed pack lights the tab, so the search stops at the first. The tab has a single key
    // and does not tell which pack it was.
    bool unviewed = false;
    for (const auto& entry : saverOf<ShopSaver>()->getGiftpacks()) {
        if (!entry.second->getViewed()) {
            unviewed = true;
            break;
        }
    }
    if (unviewed) {
        tree.ensure(SHOP_TAB_GIFTPACKS);
    } else {
        tree.drop(SHOP_TAB_GIFTPACKS);
    }
    removeRootDotsWhenDark(RedDotKind::Shop);
}

void RedDotMgr::checkHeadIcon() {
    RedDotTree& tree = getTree(RedDotKind::HeadIcon);
    const TutorialSaver* viewed = saverOf<TutorialSaver>();
    for (int id : HeadIconMgr::getInst()->getExtensionHeadIcons()) {
        // Without viewing data every extension icon counts as new and is lit.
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
    // Here missing data means dark, the opposite of the head icons: without a daily record the dot
    // is cleared.
    if (daily != nullptr && ServerClock::getDayNum(daily->getSignLastTime()) >= 1) {
        getTree(RedDotKind::Sign).ensure(0);
    } else {
        getTree(RedDotKind::Sign).clear();
    }
}
