/*
 * Keeps a running value and a level per achievement kind in the AchievementSaver and reads the
 * targets and rewards of that level from the config table. Progress comes in through addExp,
 * isComplete compares it with the current target, and claimReward pays the tier and raises the
 * level. A claim leaves the running value as it is, so targets count from the very start and
 * several tiers can be claimed one after another.
 */
#include "managers/AchievementMgr.h"

#include <cstdint>

#include "base/util/EventDef.h"
#include "config/AchievementConfig.h"
#include "config/ConfigMath.h"
#include "document/AchievementItemSaver.h"
#include "document/AchievementSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"

namespace {

// Kind 1 holds the stages cleared: its value is stored, not added.
constexpr int KIND_STAGES_CLEARED = 1;

const AchievementItemSaver* itemOf(int kind) { return saverOf<AchievementSaver>()->getItem(kind); }

bool hasRow(int kind) { return AchievementConfig::getConfig()->getItemByConfigId(kind) != nullptr; }

}  // namespace

AchievementMgr* AchievementMgr::getInstance() {
    static AchievementMgr instance;
    return &instance;
}

std::vector<int> AchievementMgr::getItems() const {
    std::vector<int> ids;
    for (const AchievementConfigItem* row : AchievementConfig::getConfig()->rows) ids.push_back(row->getConfigId());
    return ids;
}

int AchievementMgr::getExp(int kind) const {
    if (!hasRow(kind)) return -1;
    return AchievementConfig::getConfig()->getTarget(kind, itemOf(kind)->getLevel());
}

bool AchievementMgr::isComplete(int kind) const {
    // A kind without a row, or a target list too short for the level, never completes.
    if (!hasRow(kind)) return false;
    const AchievementItemSaver* item = itemOf(kind);
    // Levels count from 0: level 14 is the last that can be claimed, and level 15 means that no
    // tier is left.
    if (item->getLevel() < 0 || item->getLevel() >= MAX_LEVEL) return false;
    const int target = getExp(kind);
    return target >= 0 && item->getExp() >= target;
}

ItemAmounts AchievementMgr::getRewardItems(int kind) const {
    if (!hasRow(kind)) return {};
    const int rewardId = AchievementConfig::getConfig()->getRewardId(kind, itemOf(kind)->getLevel());
    return rewardId != 0 ? MaterialMgr::getRewardItems(rewardId) : ItemAmounts{};
}

int AchievementMgr::claimReward(int kind, ItemAmounts* granted) {
    if (!isComplete(kind)) return ResultCode::NOT_ACTIVE;
    // Read before the level goes up, because getRewardItems looks at the saved level and would
    // otherwise return the goods of the next tier.
    const ItemAmounts items = getRewardItems(kind);
    AchievementItemSaver* item = saverOf<AchievementSaver>()->createItem(kind);
    item->setLevel(item->getLevel() + 1);
    item->setClaimed(false);
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterials(items, 0, true);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    ManagerHooks::redDots().checkAchievement();
    if (granted != nullptr) *granted = items;
    return ResultCode::OK;
}

void AchievementMgr::addExp(int kind, int value) {
    AchievementItemSaver* item = saverOf<AchievementSaver>()->createItem(kind);
    // The sum is formed in 64 bits and then clamped, so a very large total stops at the int limit
    // instead of wrapping round.
    item->setExp(kind == KIND_STAGES_CLEARED ? value : saturateToInt(std::int64_t{item->getExp()} + value));
    ManagerHooks::redDots().checkAchievement();
}
