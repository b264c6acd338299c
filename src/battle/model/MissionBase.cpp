/*
 * Holds the spawning and timing shared by the missions. Each update copies the battle clock, then
 * calls the monster and custom hooks, which subclasses fill with the helpers here. The helpers
 * compare that clock with stored next times or with a sorted spawn list and its cursor, and pass
 * due monsters to the battle's generator with the mission's current rates. Rates, ids and spawns
 * must therefore be loaded before the hooks run.
 */
#include "battle/model/MissionBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterGenerator.h"
#include "config/ConfigMath.h"
#include "config/MissionCustomConfig.h"
#include "config/RewardCustomConfig.h"
#include "config/ZombieConfig.h"
#include "engine/base/Log.h"
#include "managers/GameEventMgr.h"

void MissionBase::init(int, int, int battleIndex) {
    currentTime_ = 0;
    finished_ = false;
    battleIndex_ = battleIndex;
}

void MissionBase::update(float dt) {
    // The clock is read before the finished check, so it keeps following the battle after the
    // script has ended.
    if (battle_) currentTime_ = battle_->getBattleTimeMs();
    if (finished_) return;
    updateMonster(dt);
    updateCustom(dt);
}

void MissionBase::processResult(bool) {
    // Kills count towards the weekly mission only for battle index 0.
    if (battle_ && battle_->getBattleIndex() == 0) {
        GameEventMgr::getInstance()->addWeeklyMissionExp(2, battle_->getData()->getKills());
    }
}

void MissionBase::addMonster(int delay) {
    if (!battle_) return;
    MonsterGenerator* generator = battle_->getMonsterGenerator();
    // The id first: a mission without normal ids draws no height for a spawn it skips.
    const int id = generator->getRandomNormalId();
    // A negative id means there is no normal monster to bring.
    if (id < 0) return;
    const int y = static_cast<int>(generator->getRandomLocationY());
    generator->addMonster(id, generator->getBornLocationX(), static_cast<float>(y), delay, getHpRate(), getAtkRate(), 0,
                          0);
}

void MissionBase::addMonster(int delay, int y) {
    if (!battle_) return;
    MonsterGenerator* generator = battle_->getMonsterGenerator();
    const int id = generator->getRandomNormalId();
    if (id < 0) return;
    generator->addMonster(id, generator->getBornLocationX(), static_cast<float>(y), delay, getHpRate(), getAtkRate(), 0,
                          0);
}

void MissionBase::addMonster(int monsterId, int bossParam, int bossFlag, int delay) {
    if (!battle_) return;
    MonsterGenerator* generator = battle_->getMonsterGenerator();
    const float y = generator->getRandomLocationY();
    generator->addMonster(monsterId, generator->getBornLocationX(), y, delay, getHpRate(), getAtkRate(), bossParam,
                          bossFlag);
}

// Reads both id lists, so it must run after they are filled.
void MissionBase::fillModelIds() {
    modelIds_.clear();
    auto add = [this](int monsterId) {
        const ZombieConfigItem* row = ZombieConfig::getConfig()->getItemByConfigId(monsterId);
        if (row) {
            modelIds_.push_back(row->getModelId());
        } else {
            QV_LOGE("Mission: monster %d has no zombie row; it has no model to preload", monsterId);
        }
    };
    for (int id : normalIds_) add(id);
    for (int id : customIds_) add(id);
}

int MissionBase::bossFullHp() const {
    std::int64_t sum = 0;
    for (const CustomSpawn& spawn : customSpawns_) {
        if (spawn.bossFlag <= 0) continue;
        const ZombieConfigItem* row = ZombieConfig::getConfig()->getItemByConfigId(spawn.monsterId);
        if (!row) continue;
        // Each monster's hit points are cut to a whole number before multiplying: 105 blood at a
        // rate of 1.5 gives 157, and two of them 314, not 315. The sum is 64-bit and is only
        // narrowed at the end.
        sum += std::int64_t{spawn.quantity} * truncateToInt(static_cast<float>(row->getBlood()) * hpRate_);
    }
    return saturateToInt(sum);
}

int MissionBase::intervalOfRate(int zombieSec, const char* owner) {
    const std::optional<int> interval = intervalMsOfRatePerThousandSeconds(zombieSec);
    if (!interval) {
        QV_LOGE("%s: zombie rate %d gives no interval; no normal monsters come", owner, zombieSec);
        // An interval of 0 switches the normal stream off in updateNormalMonsters().
        return 0;
    }
    // A rate above a million per 1000 s still spawns at most one per frame.
    return std::max(1, *interval);
}

namespace {

constexpr int kFormationSpacingMs = 200;
constexpr int kWarningLeadMs = 2999;

}  // namespace

void MissionBase::loadCustomSpawns(int customId) {
    // The cursor and the boss time belong to the old list and must be reset with it; the largest
    // int lets the first boss row win the minimum below.
    nextCustom_ = 0;
    bossTime_ = std::numeric_limits<int>::max();
    customSpawns_.clear();
    customIds_.clear();
    for (const MissionCustomConfigItem* row : MissionCustomConfig::getConfig()->getItemsByConfigId(customId)) {
        // Multiplied in 64 bits, so that a large second count is clamped instead of overflowing.
        const int startMs = saturateToInt(std::int64_t{row->getStartTime()} * 1000);
        customSpawns_.push_back(
            {row->getMosterid(), row->getQuantity(), startMs, row->getBossFlag(), row->getBossParam()});
        if (row->getBossFlag() > 0) bossTime_ = std::min(bossTime_, startMs);
        customIds_.push_back(row->getMosterid());
    }
    // Stable: spawns of one moment keep their table order.
    std::stable_sort(customSpawns_.begin(), customSpawns_.end(),
                     [](const CustomSpawn& a, const CustomSpawn& b) { return a.startTime < b.startTime; });
}

void MissionBase::updateScriptedSpawns() {
    // A boss at 30000 ms raises the warning from 27001 ms on. Without a boss the flag is left as
    // it was.
    if (bossTime_ != std::numeric_limits<int>::max()) warning_ = currentTime_ >= bossTime_ - kWarningLeadMs;
    spawnDueCustoms();
}

void MissionBase::spawnDueCustoms() {
    // Stops at the first spawn that is not yet due, which is right only while the list is sorted
    // by start time. The loop releases several spawns at once after a long frame. A start equal to
    // the current time waits for a later update.
    while (nextCustom_ < customSpawns_.size() && customSpawns_[nextCustom_].startTime < currentTime_) {
        const CustomSpawn& spawn = customSpawns_[nextCustom_];
        // Every monster of the spawn comes without delay, each at its own random height.
        for (int i = 0; i < spawn.quantity; ++i) addMonster(spawn.monsterId, spawn.bossParam, spawn.bossFlag, 0);
        ++nextCustom_;
    }
}

void MissionBase::spawnFormation() {
    // A formation of 5 arrives with delays of 0, 200, 400, 600 and 800 ms.
    for (int i = 0; i < formationSize_; ++i) addMonster(i * kFormationSpacingMs);
}

void MissionBase::updatePeriodicMonsters() {
    if (nextPeriodicFormation_ < currentTime_) {
        spawnFormation();
        // Stepped from the planned time rather than the current one, so frame length adds no
        // drift: a formation released at 10016 ms is still followed by one due at 20000. At most
        // one comes per update.
        nextPeriodicFormation_ += PERIODIC_FORMATION_MS;
    }
    updateNormalMonsters();
}

void MissionBase::updateNormalMonsters() {
    // Brings at most one monster per update, so a backlog is worked off one update at a time.
    if (normalInterval_ > 0 && nextNormalTime_ < currentTime_) {
        addMonster(0);
        nextNormalTime_ += normalInterval_;
    }
}

ItemAmounts MissionBase::customRewardItems(int rewardId) {
    ItemAmounts items;
    const RewardCustomConfigItem* row = RewardCustomConfig::getConfig()->getItemByConfigId(rewardId);
    if (!row) return items;
    for (const ConfigItemPair& pair : RewardCustomConfig::getItems(*row))
        if (pair.second != 0) items.emplace_back(pair.first, pair.second);
    return items;
}

// A negative number of seconds becomes 0.
int MissionBase::secondsToMs(int seconds) { return std::max(0, saturateToInt(std::int64_t{seconds} * 1000)); }
