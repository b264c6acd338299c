/*
 * Owns the monsters of one battle in spawn order, with an id map of plain pointers beside the
 * list. Each update steps them all first and clears out the dead afterwards, so a monster that
 * dies mid-step stays valid for the rest of that step.
 */
#include "battle/model/MonsterModelMgr.h"

#include <algorithm>

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleData.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/RandomManager.h"

MonsterModelMgr::MonsterModelMgr(BattleModel& battle) : battle_(battle), battleIndex_(battle.getBattleIndex()) {}

MonsterModelMgr::~MonsterModelMgr() = default;

void MonsterModelMgr::clear() {
    monsters_.clear();
    byId_.clear();
    bossCount_ = 0;
}

// Sequence id and boss flag must be final before this call: both are read here and again at
// removal, and a change between would upset the map or the boss count.
void MonsterModelMgr::addMonster(std::unique_ptr<MonsterModel> monster) {
    if (!monster) return;
    if (monster->isBoss()) ++bossCount_;
    byId_[monster->getSeqId()] = monster.get();
    monsters_.push_back(std::move(monster));
}

void MonsterModelMgr::update(float dt) {
    // Spawns during the walk (none today) land behind the end and are stepped next frame.
    const std::size_t count = monsters_.size();
    for (std::size_t i = 0; i < count; ++i) monsters_[i]->update(dt);
    auto firstDead = std::find_if(monsters_.begin(), monsters_.end(), [](const auto& m) { return m->isDead(); });
    if (firstDead == monsters_.end()) return;
    auto out = firstDead;
    for (auto it = firstDead; it != monsters_.end(); ++it) {
        if ((*it)->isDead()) {
            // The bookkeeping still reads the monster, so it must run before the reset frees it.
            // Survivors close the gaps in order: A, dead B, C becomes A, C.
            removeMonster(it->get());
            it->reset();
        } else {
            *out++ = std::move(*it);
        }
    }
    monsters_.erase(out, monsters_.end());
}

void MonsterModelMgr::removeMonster(MonsterModel* monster) {
    if (monster->isBoss()) --bossCount_;
    byId_.erase(monster->getSeqId());
    // Kills, coins and recorded deaths belong to battle 0 alone.
    if (battleIndex_ != 0) return;
    BattleData* data = battle_.getData();
    data->addKills();
    const int mode = battle_.getStageMode();
    if (mode == StageMode::CAMPAIGN || mode == StageMode::CHAMPIONSHIP) {
        data->addCoin(1 + RandomManager::getGameNextInt(4));
    }
    if (BattleReplayModel* replay = battle_.getReplay()) {
        if (monster->isBoss()) {
            replay->recordMonBossDead(battle_.getBattleTimeMs(), monster->getSeqId());
        } else {
            replay->recordMonSmallDead(battle_.getBattleTimeMs(), monster->getSeqId());
        }
    }
}

std::vector<int> MonsterModelMgr::getMonsterIds() const {
    std::vector<int> ids;
    ids.reserve(monsters_.size());
    for (const auto& monster : monsters_) ids.push_back(monster->getSeqId());
    return ids;
}

MonsterModel* MonsterModelMgr::findMonsterById(int seqId) const {
    auto it = byId_.find(seqId);
    return it == byId_.end() ? nullptr : it->second;
}
