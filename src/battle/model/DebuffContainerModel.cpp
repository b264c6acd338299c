/*
 * Creates, renews and expires the debuffs of one monster. addDebuff scales the duration and either
 * renews the entry of that type or binds a new model to the battle, through which the model finds
 * its target. update steps the entries and erases those that have run out, by the same test that
 * makes the model call onEnd.
 */
#include "battle/model/DebuffContainerModel.h"

#include "battle/model/BurnDebuffModel.h"
#include "battle/model/FreezeDebuffModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/PalsyDebuffModel.h"

namespace {

std::unique_ptr<DebuffModel> createDebuff(int type) {
    switch (type) {
        case DebuffModel::FREEZE:
            return std::make_unique<FreezeDebuffModel>();
        case DebuffModel::PALSY:
            return std::make_unique<PalsyDebuffModel>();
        case DebuffModel::BURN:
            return std::make_unique<BurnDebuffModel>();
        default:
            return nullptr;
    }
}

}  // namespace

DebuffContainerModel::DebuffContainerModel(MonsterModel* monster, int battleIndex)
    : monster_(monster), battleIndex_(battleIndex) {}

void DebuffContainerModel::addDebuff(int type, float duration, int monsterSeqId, float interval, int damage) {
    const float resist = static_cast<float>(monster_->getDebuffResist(type));
    // Resistance counts in thousandths: 250 turns 4 s into 3 s. 1000 gives 0, which still adds a
    // debuff that starts and runs out in its first step.
    const float effective = duration * (1.0f - resist / 1000.0f);
    auto it = debuffs_.find(type);
    if (it != debuffs_.end()) {
        // Renewal replaces interval and damage even when the longer old duration stays.
        it->second->init(type, effective, monsterSeqId, interval, damage);
        return;
    }
    std::unique_ptr<DebuffModel> debuff = createDebuff(type);
    if (!debuff) return;
    debuff->setBattleId(battleIndex_);
    debuff->setBattle(monster_->getBattle());
    debuff->init(type, effective, monsterSeqId, interval, damage);
    debuffs_.emplace(type, std::move(debuff));
}

void DebuffContainerModel::update(float dt) {
    if (monster_->isDead()) return;
    for (auto it = debuffs_.begin(); it != debuffs_.end();) {
        it->second->update(dt);
        // A tick can kill the monster; the remaining debuffs are then left alone.
        if (monster_->isDead()) return;
        if (it->second->getDuration() < 0) {
            it = debuffs_.erase(it);
        } else {
            ++it;
        }
    }
}
