/*
 * Steps a cast skill's units and gives the skill kinds lookups into their battle. Units come in
 * through addUnit, and updateUnits steps or drops them until done_ is set and the list is empty.
 * The lookups accept a null battle.
 */
#include "battle/model/SkillModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillDataModel.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"

void SkillModel::update(float dt) {
    if (isFinished()) return;
    updateUnits(dt);
}

void SkillModel::updateUnits(float dt) {
    // A unit that finishes stays for the frame in which it finished; the next update drops it.
    auto out = units_.begin();
    // Survivors close up toward the front: of A, B, C with B finished, C moves into B's slot,
    // which destroys B, and the erase cuts the emptied tail. A unit's update must not lead to
    // addUnit on this skill, because a growing vector invalidates the iterators.
    for (auto it = units_.begin(); it != units_.end(); ++it) {
        if ((*it)->isFinished()) continue;
        (*it)->update(dt);
        *out++ = std::move(*it);
    }
    units_.erase(out, units_.end());
}

int SkillModel::getAimRange() const { return data_ ? data_->getAimRange() : 0; }

int SkillModel::getAimType() const { return data_ ? data_->getAimType() : 0; }

SkillUnitModel& SkillModel::addUnit(std::unique_ptr<SkillUnitModel> unit) {
    unit->setBattle(battle_);
    unit->setBattleId(battleId_);
    units_.push_back(std::move(unit));
    // The argument is empty after the move, so the reference comes from the list.
    return *units_.back();
}

int SkillModel::power() const { return data_ ? data_->getPower() : 0; }

// The pointers are borrowed from the manager, and every entry is taken whatever its state.
std::vector<MonsterModel*> liveMonsters(BattleModel* battle) {
    std::vector<MonsterModel*> list;
    MonsterModelMgr* monsters = battle ? battle->getMonsterModelMgr() : nullptr;
    if (!monsters) return list;
    list.reserve(monsters->getMonsters().size());
    for (const auto& monster : monsters->getMonsters()) list.push_back(monster.get());
    return list;
}

CannonModel* mainCannon(BattleModel* battle) {
    WeaponModelMgr* weapons = battle ? battle->getWeaponModelMgr() : nullptr;
    return weapons ? weapons->getCannon(0) : nullptr;
}

TowerModel* towerCarrying(BattleModel* battle, int weaponId) {
    WeaponModelMgr* weapons = battle ? battle->getWeaponModelMgr() : nullptr;
    if (!weapons) return nullptr;
    for (int index = 0; index < 2; ++index) {
        TowerModel* tower = weapons->getTower(index);
        if (tower && tower->getWeaponId() == weaponId) return tower;
    }
    return nullptr;
}
