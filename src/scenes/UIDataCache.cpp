/*
 * Holds UI state that outlasts a single scene: weapon capacities with their total, and copies of
 * the mission and player savers taken on request. The single instance registers itself with the
 * services that ask it for the selected difficulty and the upgrade flags.
 */
#include "scenes/UIDataCache.h"

#include "base/CustomEventMgr.h"
#include "base/util/EventDef.h"
#include "battle/model/BattleServices.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/json/JsonNode.h"

namespace {

// The saver writes itself into a fresh object and the copy reads its own member back.
void copySaver(const BaseSaver* live, BaseSaver& copy) {
    // With no live saver, or no member under its name, the copy keeps its earlier content.
    if (live == nullptr) return;
    engine::JsonNode holder = engine::JsonNode::object();
    live->dump(holder);
    if (const engine::JsonNode* member = holder.find(live->getName())) copy.parse(*member);
}

}  // namespace

UIDataCache* UIDataCache::getInstance() {
    static UIDataCache instance;
    return &instance;
}

UIDataCache::UIDataCache()
    : missionSnapshot_(std::make_unique<MissionStageSaver>()), playerSnapshot_(std::make_unique<PlayerSaver>()) {
    MissionManager::setSelectedDifficulty(this);
    BattleServices::setSelectedDifficulty(this);
    UiServices::setUpgradeFlags(this);
}

UIDataCache::~UIDataCache() {
    // The services were given a plain pointer to this object, so it is withdrawn before the object
    // goes.
    MissionManager::setSelectedDifficulty(nullptr);
    BattleServices::setSelectedDifficulty(nullptr);
    UiServices::setUpgradeFlags(nullptr);
}

void UIDataCache::reset() {
    state_ = State{};
    // The old snapshot objects are destroyed here, so a pointer to one must not be kept across a
    // reset.
    missionSnapshot_ = std::make_unique<MissionStageSaver>();
    playerSnapshot_ = std::make_unique<PlayerSaver>();
}

void UIDataCache::updateCapacity(int weaponId, int capacity) {
    state_.capacities[weaponId] = capacity;
    // Summed afresh over the four slots; a weapon without a recorded capacity adds nothing. With
    // 100 and 250 recorded for two equipped weapons the total is 350. The event follows the sum,
    // so listeners read the new total.
    state_.totalCapacity = 0;
    for (int slot = 0; slot < 4; ++slot) {
        auto entry = state_.capacities.find(GameDataMgr::getInst(0)->getEquippedWeapon(slot));
        if (entry != state_.capacities.end()) state_.totalCapacity += entry->second;
    }
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::UI_updateTotalCapacity);
}

int UIDataCache::getCapacity(int weaponId) const {
    auto entry = state_.capacities.find(weaponId);
    return entry == state_.capacities.end() ? 0 : entry->second;
}

void UIDataCache::snapshotMission() { copySaver(GameDataMgr::getInst(0)->getMissionSaver(), *missionSnapshot_); }

void UIDataCache::snapshotPlayer() {
    copySaver(GameDataMgr::getInst(0)->getSaver(PlayerSaver::NAME), *playerSnapshot_);
}
