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
    MissionManager::setSelectedDifficulty(nullptr);
    BattleServices::setSelectedDifficulty(nullptr);
    UiServices::setUpgradeFlags(nullptr);
}

void UIDataCache::reset() {
    stageId_ = 0;
    difficultTabId_ = 0;
    missionType_ = 0;
    missionSeqId_ = 0;
    weaponId_ = 0;
    weaponAccessoryIndex_ = 0;
    skillId_ = 0;
    accessoryId_ = 0;
    upgradeIndex_ = 0;
    equipAccessoryType_ = 0;
    equipAccessoryId_ = 0;
    mainMission_ = false;
    accessoryPanel_ = nullptr;
    homeOffset_ = -700.0f;
    weaponIdx_ = 0;
    cannonIdx_ = 0;
    towerIdx_ = 0;
    shopTabIdx_ = 0;
    rankTabIdx_ = 0;
    rankCombatTabIdx_ = 0;
    rankNormalTabIdx_ = 0;
    combatIdx_ = 0;
    eventTabIdx_ = 0;
    adVideoId_ = 0;
    weaponUpgradeTabIdx_ = 0;
    weaponEvolved_ = false;
    weaponStaruped_ = false;
    skillStaruped_ = false;
    totalCapacity_ = 0;
    capacities_.clear();
    missionSnapshot_ = std::make_unique<MissionStageSaver>();
    playerSnapshot_ = std::make_unique<PlayerSaver>();
}

void UIDataCache::updateCapacity(int weaponId, int capacity) {
    capacities_[weaponId] = capacity;
    totalCapacity_ = 0;
    for (int slot = 0; slot < 4; ++slot) {
        auto entry = capacities_.find(GameDataMgr::getInst(0)->getEquippedWeapon(slot));
        if (entry != capacities_.end()) totalCapacity_ += entry->second;
    }
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::UI_updateTotalCapacity);
}

int UIDataCache::getCapacity(int weaponId) const {
    auto entry = capacities_.find(weaponId);
    return entry == capacities_.end() ? 0 : entry->second;
}

void UIDataCache::snapshotMission() { copySaver(GameDataMgr::getInst(0)->getMissionSaver(), *missionSnapshot_); }

void UIDataCache::snapshotPlayer() {
    copySaver(GameDataMgr::getInst(0)->getSaver(PlayerSaver::NAME), *playerSnapshot_);
}
