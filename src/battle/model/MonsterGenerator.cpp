/*
 * Turns spawn requests into live monsters. addMonster either spawns at once or parks the request
 * in the wait queue, which update checks against battle time; both ways end in spawnNow, which
 * creates, numbers and initialises the monster and passes its ownership to the monster manager.
 * Spent queue entries go to a free list, from which createItem takes them before it allocates new
 * ones.
 */
#include "battle/model/MonsterGenerator.h"

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/MonsterKindFactory.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/MonsterSpriteData.h"
#include "battle/model/RandomManager.h"
#include "config/ZombieConfig.h"
#include "engine/base/Log.h"

MonsterGenerator::MonsterGenerator(BattleModel& battle) : battle_(battle), battleIndex_(battle.getBattleIndex()) {}

MonsterGenerator::~MonsterGenerator() = default;

// Replaces the id list only; the wait queue and the sequence counter carry on.
void MonsterGenerator::init(const std::vector<int>& normalIds) { normalIds_ = normalIds; }

int MonsterGenerator::getRandomNormalId() {
    // Returns before the draw, so an empty list does not advance the battle's random stream.
    if (normalIds_.empty()) {
        QV_LOGE("MonsterGenerator: the mission has no normal monster ids; no normal monster spawns");
        return -1;
    }
    const int count = static_cast<int>(normalIds_.size());
    return normalIds_[static_cast<std::size_t>(RandomManager::getBattleNextInt(count, battleIndex_))];
}

float MonsterGenerator::getRandomLocationY() {
    // The draw is an integer, so monsters stand at whole-unit steps above BATTLE_Y_MIN.
    const int span = static_cast<int>(BattleConstants::BATTLE_HEIGHT);
    return BattleConstants::BATTLE_Y_MIN +
           static_cast<float>(RandomManager::getMonsterLocationNextInt(span, battleIndex_));
}

// Lies 20 units beyond the field's width, so that monsters enter from outside it.
float MonsterGenerator::getBornLocationX() const { return BattleConstants::BATTLE_WIDTH + 20; }

std::unique_ptr<MonsterModel> MonsterGenerator::createMonster(int monsterId) {
    const ZombieConfigItem* row = ZombieConfig::getConfig()->getItemByConfigId(monsterId);
    if (!row) {
        // insert reports true only for a new id, which keeps a repeated request from filling the
        // log. Both checks share the set.
        if (reportedIds_.insert(monsterId).second)
            QV_LOGE("MonsterGenerator: monster %d has no zombie row; it is not spawned", monsterId);
        return nullptr;
    }
    if (!MonsterSpriteData::getInstance()->getData(row->getModelId())) {
        if (reportedIds_.insert(monsterId).second)
            QV_LOGE("MonsterGenerator: monster %d has model %d, which data/monster.json lacks; it is not spawned",
                    monsterId, row->getModelId());
        return nullptr;
    }
    // From here the monster has its row and battle but no position or number yet; spawnNow adds
    // those through init.
    std::unique_ptr<MonsterModel> monster = MonsterKindFactory::create(row->getModelId());
    monster->setConfig(row);
    monster->setBattleId(battleIndex_);
    monster->setBattle(&battle_);
    return monster;
}

void MonsterGenerator::spawnNow(int id, float x, float y, float hpRate, float atkRate, int bossParam, int bossFlag) {
    std::unique_ptr<MonsterModel> monster = createMonster(id);
    if (!monster) return;
    // Numbered only after creation succeeded, so a rejected id leaves no gap; the first monster
    // gets 1.
    const int seqId = ++seqCounter_;
    monster->init(id, seqId, x, y, hpRate, atkRate);
    monster->setBossParam(bossParam);
    monster->setBossFlag(bossFlag);
    battle_.getMonsterModelMgr()->addMonster(std::move(monster));
}

void MonsterGenerator::addMonster(int id, float x, float y, int delay, float hpRate, float atkRate, int bossParam,
                                  int bossFlag) {
    if (delay <= 0) {
        spawnNow(id, x, y, hpRate, atkRate, bossParam, bossFlag);
        return;
    }
    // A reused item still holds its previous request, so every field has to be written here; a
    // field added to Item needs its line too.
    std::unique_ptr<Item> item = createItem();
    item->id = id;
    item->x = x;
    item->y = y;
    item->delay = delay;
    item->hpRate = hpRate;
    item->atkRate = atkRate;
    item->enqueueTime = battleMilliseconds();
    waitQueue_.push_back(std::move(item));
}

std::unique_ptr<MonsterGenerator::Item> MonsterGenerator::createItem() {
    if (freeItems_.empty()) return std::make_unique<Item>();
    std::unique_ptr<Item> item = std::move(freeItems_.back());
    freeItems_.pop_back();
    return item;
}

void MonsterGenerator::update(float) { updateWaitQueue(); }

void MonsterGenerator::updateWaitQueue() {
    if (waitQueue_.empty()) return;
    const long long now = battleMilliseconds();
    // Compacted in place; an entry queued while the walk spawns (none today) keeps its place
    // behind the ones that wait.
    const std::size_t count = waitQueue_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Taken out of the queue before the spawn, so the entry stays valid even if the queue
        // grows and reallocates meanwhile.
        std::unique_ptr<Item> item = std::move(waitQueue_[i]);
        // Strictly later than the due time: queued at 1000 with a delay of 500, an entry still
        // waits at 1500 and spawns at 1501. The sum is widened so that a large delay cannot
        // overflow int.
        if (now > static_cast<long long>(item->enqueueTime) + item->delay) {
            spawnNow(item->id, item->x, item->y, item->hpRate, item->atkRate, 0, 0);
            freeItems_.push_back(std::move(item));
        } else {
            // Waiting entries slide forward in order: of A, B and C with A and C due, B moves to
            // slot 0 and kept ends at 1.
            waitQueue_[kept++] = std::move(item);
        }
    }
    for (std::size_t i = count; i < waitQueue_.size(); ++i) waitQueue_[kept++] = std::move(waitQueue_[i]);
    // Cuts off the tail, whose pointers have been moved from and are null.
    waitQueue_.resize(kept);
}

// Delays run on the battle's own clock, the same for queuing and checking.
int MonsterGenerator::battleMilliseconds() const { return battle_.getBattleTimeMs(); }
