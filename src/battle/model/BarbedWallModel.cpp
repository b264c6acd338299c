/*
 * On its first update the skill hits the monsters in its aim area, sets out a column of sections
 * and is done; the sections live on by themselves. Each section owns a wall object and lends it to
 * the castle by raw pointer from its first update until its end, so the castle must give up the
 * pointer before the object is freed.
 */
#include "battle/model/BarbedWallModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillDataModel.h"

namespace {

constexpr int kAimWall = 6;

}  // namespace

BarbedWallObject::BarbedWallObject(float x, float y, float width, float height, int battleIndex, int thornDamage)
    : WallObject(x, y, width, height), battleId_(battleIndex), thorn_(thornDamage) {}

void BarbedWallObject::hitDefender(int, float, float, int attackerSeqId, bool) {
    MonsterModelMgr* monsters = battle_ ? battle_->getMonsterModelMgr() : nullptr;
    // Without a battle, or when the attacker is no longer found, the hit has no effect.
    if (MonsterModel* attacker = monsters ? monsters->findMonsterById(attackerSeqId) : nullptr) {
        attacker->beHit(thorn_, false);
    }
}

void BarbedWallModel::update(float dt) {
    SkillModel::update(dt);
    if (!started_) onStart();
}

void BarbedWallModel::onStart() {
    started_ = true;
    done_ = true;
    if (!data_) return;
    MonsterModelMgr* monsters = battle_ ? battle_->getMonsterModelMgr() : nullptr;
    const int aim = data_->getAimRange();
    if (monsters) {
        for (int id : monsters->getMonsterIdsInAim(kAimWall, dest_.x, dest_.y, static_cast<float>(aim), 0)) {
            if (MonsterModel* monster = monsters->findMonsterById(id)) monster->beHitBySkill(12, power(), 150, 1, 0);
        }
    }
    const int n = data_->getUnitCount();
    // The division drops the remainder, and n + 1 leaves a gap at both ends. An aim of 400 with 3
    // units gives 100, so the sections stand 100 above, level with and 100 below the cast point.
    const int spacing = aim / (n + 1);
    for (int k = n; k >= 1; --k) {
        auto section =
            std::make_unique<BarbedWallUnitModel>(data_->getKeepTime(), static_cast<float>(data_->getRange()));
        section->setPosition(
            engine::Vec2(dest_.x, dest_.y - static_cast<float>(aim) / 2 + static_cast<float>(k * spacing)));
        section->setId(nextUnitId_++);
        section->setPower(power());
        addUnit(std::move(section));
    }
}

// The battle and its castle must still be alive here if the wall object is in place.
BarbedWallUnitModel::~BarbedWallUnitModel() {
    // A section that goes with its battle takes its object out of the wall first.
    if (wallAdded_) onEnd();
}

void BarbedWallUnitModel::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // Added here rather than in the constructor, because position, power and battle are set after
    // construction.
    if (!wall_) onAddWall();
    if (elapsed_ > life_) onEnd();
}

void BarbedWallUnitModel::onAddWall() {
    // The object takes its lower left corner, so half the size comes off the centre: x 600 with
    // width 110 gives 545. The section's power becomes the thorn damage.
    wall_ = std::make_unique<BarbedWallObject>(position_.x - width_ / 2, position_.y - height_ / 2, width_, height_,
                                               battleId_, power_);
    wall_->setBattle(battle_);
    if (CastleModel* castle = battle_ ? battle_->getCastle() : nullptr) castle->addWallObject(wall_.get());
    wallAdded_ = true;
}

void BarbedWallUnitModel::onEnd() {
    if (wallAdded_) {
        if (CastleModel* castle = battle_ ? battle_->getCastle() : nullptr) castle->removeWallObject(wall_.get());
        // Keeps the destructor from removing the object a second time.
        wallAdded_ = false;
    }
    finished_ = true;
}
