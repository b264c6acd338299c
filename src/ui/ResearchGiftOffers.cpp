/*
 * Turns the upgrade flags into local gift-pack offers. Each of the two offers reads its flags,
 * decides on a pack, writes it into the shop document, saves, and only then queues a popup. The
 * accessory offer runs first, so its popup is queued ahead of the research one.
 */
#include "ui/ResearchGiftOffers.h"

#include "base/util/ServerClock.h"
#include "document/GameDataMgr.h"
#include "document/GiftpackSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/base/Log.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ShopMgr.h"
#include "managers/WeaponMgr.h"
#include "ui/PopupMgr.h"
#include "ui/UiServices.h"

namespace {

// The local gift pack starts offering the pack now.
void startOffer(int index, int packId) {
    // Changes the document only; both callers save afterwards.
    GiftpackSaver* pack = saverOf<ShopSaver>()->createGiftpackLocal(index);
    pack->setUpdateTime(ServerClock::getServerTime());
    pack->setConfigId(packId);
    pack->setViewed(false);
}

// Only an offer whose popup reached the queue counts as popped up; the home scene shows the others.
void queueOffer(int eventId) {
    ScreenPopupFactory* screens = UiServices::popupFactory();
    PopupBase* popup = screens != nullptr ? screens->createGameEventPopup(eventId) : nullptr;
    if (popup == nullptr) return;
    PopupMgr::getInstance()->addPopup(popup, false);
    GameEventMgr::getInstance()->addPopupedEvent(eventId);
}

void offerAccessoryPack(UpgradeFlags& flags) {
    if (!flags.getWeaponEvolved()) return;
    // Cleared before the checks below, so one evolution gets one attempt, whatever its outcome.
    flags.setWeaponEvolved(false);
    GameDataMgr* data = GameDataMgr::getInst(0);
    const WeaponItemSaver* weapon = data->getWeapon(flags.getWeaponId());
    if (weapon == nullptr) return;
    const int packId = WeaponMgr::getAccessoryPackId(weapon->getItemId());
    ShopMgr* shop = ShopMgr::getInstance();
    // A form without a pack row has nothing to sell.
    if (!shop->canDeliverLocalGiftpack(ShopMgr::LOCAL_ACCESSORY, packId, ShopMgr::SECOND_ACCESSORY_TABLE)) {
        QV_LOGI("popups: weapon form %d has no accessory pack %d; no offer", weapon->getItemId(), packId);
        return;
    }
    const GiftpackSaver* held = saverOf<ShopSaver>()->getGiftpackLocal(ShopMgr::LOCAL_ACCESSORY);
    const bool running = GameEventMgr::getInstance()->getLeftTime(GameEventMgr::EVENT_GIFTPACK_ACCESSORY) > 0;
    // A running offer gives way only to a pack of equal or higher priority. If the running one has
    // priority 2, a new 1 is dropped, while a new 2 or 3 replaces it and restarts its time. The
    // held pack is read only while the offer runs.
    if (running && shop->getLocalGPAccessoryPriority(packId) < shop->getLocalGPAccessoryPriority(held->getConfigId()))
        return;
    startOffer(ShopMgr::LOCAL_ACCESSORY, packId);
    // Saved before the popup is queued: the offer stands even when no popup can be created.
    data->save();
    queueOffer(GameEventMgr::EVENT_GIFTPACK_ACCESSORY);
}

// Raises the recorded gift star to the star when it is higher.
bool raiseGiftMaxStar(PlayerSaver& player, int star) {
    // An equal star does not count. With 6 recorded, 6 returns false and 7 is stored.
    if (star <= player.getGiftMaxStar()) return false;
    player.setGiftMaxStar(star);
    return true;
}

void offerResearchPack(UpgradeFlags& flags) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    PlayerSaver* player = saverOf<PlayerSaver>();
    bool raised = false;
    if (flags.getWeaponStaruped()) {
        if (const WeaponItemSaver* weapon = data->getWeapon(flags.getWeaponId()))
            raised = raiseGiftMaxStar(*player, weapon->getStar());
        // The weapon flag is used up here even when the star was no new maximum, unlike the skill
        // flag below.
        flags.setWeaponStaruped(false);
    }
    if (flags.getSkillStaruped()) {
        // The call stands left of the || so that it runs even if the weapon already raised the
        // star. From a recorded 5, a weapon at 7 and a skill at 9 store 7, then 9, and the pack is
        // chosen for 9.
        if (const SkillItemSaver* skill = data->getSkill(flags.getSkillId()))
            raised = raiseGiftMaxStar(*player, skill->getStar()) || raised;
    }
    // Without a new highest star the skill flag stays for the next entry.
    if (!raised) return;
    // A pack id of -1 means no pack for this star. The new maximum is still saved, so the same
    // star will not come back here as a raise.
    const int packId = ShopMgr::getInstance()->getLocalGPResearchConfigId(player->getGiftMaxStar());
    if (packId != -1) startOffer(ShopMgr::LOCAL_RESEARCH, packId);
    data->save();
    flags.setSkillStaruped(false);
    if (packId != -1) queueOffer(GameEventMgr::EVENT_GIFTPACK_RESEARCH);
}

}  // namespace

void ResearchGiftOffers::show() {
    UpgradeFlags* flags = UiServices::upgradeFlags();
    if (flags == nullptr) return;
    offerAccessoryPack(*flags);
    offerResearchPack(*flags);
}
