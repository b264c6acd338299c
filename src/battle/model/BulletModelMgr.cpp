/*
 * Owns the bullets and gives them one list of monsters to test against. Each update first drops
 * the finished bullets, then takes the monsters and steps the bullets against that list. updating_
 * tells visitCandidates that the list is current; outside update it is taken anew.
 */
#include "battle/model/BulletModelMgr.h"

#include <algorithm>

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"

BulletModelMgr::BulletModelMgr(BattleModel& battle) : battle_(battle), battleIndex_(battle.getBattleIndex()) {}

BulletModelMgr::~BulletModelMgr() = default;

void BulletModelMgr::init() {
    clear();
    nextSeqId_ = 0;
}

WeaponBulletModel* BulletModelMgr::addBullet(std::unique_ptr<WeaponBulletModel> bullet) {
    if (!bullet) return nullptr;
    bullet->setSeqId(nextSeqId_++);
    bullet->setBattleId(battleIndex_);
    bullet->setBattle(&battle_);
    bullets_.push_back(std::move(bullet));
    return bullets_.back().get();
}

void BulletModelMgr::removeBullet(WeaponBulletModel* bullet) {
    auto it = std::find_if(bullets_.begin(), bullets_.end(), [bullet](const auto& b) { return b.get() == bullet; });
    if (it != bullets_.end()) bullets_.erase(it);
}

void BulletModelMgr::clear() {
    bullets_.clear();
    monsters_.clear();
    // Building from the empty list takes the old monster pointers out of the grid too.
    grid_.build(monsters_);
}

void BulletModelMgr::takeMonsters() {
    monsters_.clear();
    if (MonsterModelMgr* manager = battle_.getMonsterModelMgr()) {
        for (const auto& monster : manager->getMonsters()) monsters_.push_back(monster.get());
    }
    if (broadPhase_) grid_.build(monsters_);
}

void BulletModelMgr::update(float dt) {
    std::erase_if(bullets_, [](const auto& bullet) { return bullet->isFinished(); });
    if (bullets_.empty()) return;
    // Monsters neither move nor leave while the bullets fly; the candidates hold for the frame.
    takeMonsters();
    updating_ = true;
    // Bullets added during the loop wait for the next frame. The index stays valid when addBullet
    // makes the vector reallocate, where an iterator would not.
    const std::size_t count = bullets_.size();
    for (std::size_t i = 0; i < count; ++i) bullets_[i]->update(dt);
    updating_ = false;
}
