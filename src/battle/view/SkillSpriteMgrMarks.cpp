// The monster marks of SkillSpriteMgr: which monsters an aimed skill would hit.
#include <algorithm>

#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/CannonModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/Monster.h"
#include "battle/view/SkillAim.h"
#include "battle/view/SkillSpriteMgr.h"
#include "battle/view/SkillViewKit.h"

namespace {

// Asks the battle's monster manager which ids the aim covers, given the point, the skill's range
// and the angle of cannon 0. The angle stays 0 when there is no such cannon. A missing battle,
// manager or skill gives an empty list, which takes the marks away.
std::vector<int> monstersInAim(int battleIndex, int skillId, const engine::Vec2& point, int aimType) {
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleIndex);
    if (!battle || !battle->getMonsterModelMgr() || !battle->getSkillModelMgr()) return {};
    const SkillDataModel* data = battle->getSkillModelMgr()->getData(skillId);
    if (!data) return {};
    float angle = 0;
    if (WeaponModelMgr* weapons = battle->getWeaponModelMgr())
        if (CannonModel* cannon = weapons->getCannon(0)) angle = cannon->getAngle();
    return battle->getMonsterModelMgr()->getMonsterIdsInAim(aimType, point.x, point.y,
                                                            static_cast<float>(data->getAimRange()), angle);
}

}  // namespace

void SkillSpriteMgr::aimAt(int skillId, const engine::Vec2& point, int aimType, bool keep, bool releaseOld) {
    const std::vector<int> ids = keep ? monstersInAim(battleId_, skillId, point, aimType) : std::vector<int>();
    aimAt(skillId, ids, releaseOld);
}

// Swaps the marks by counting uses. Say monsters 3 and 5 are marked and the new list is 5 and 8:
// the marker of 5 goes from 1 use to 2, 8 gets a marker with 1 use, and the release at the end
// brings 5 back to 1 and 3 to 0, so only the marker of 3 is hidden and pooled.
void SkillSpriteMgr::aimAt(int skillId, const std::vector<int>& monsterIds, bool releaseOld) {
    (void)skillId;
    previousMarks_ = std::move(currentMarks_);
    currentMarks_.clear();
    engine::Node* container = skill_view::container(battleId_);
    for (int id : monsterIds) {
        // A repeated id would count a further use for one mark, and its marker would stay on
        // screen when the monster is no longer aimed at.
        if (currentMarks_.count(id)) continue;
        auto kept = previousMarks_.find(id);
        if (kept != previousMarks_.end()) {
            ++markerUses_[kept->second.get()];
            currentMarks_[id] = kept->second;
            continue;
        }
        Monster* monster = skill_view::monster(battleId_, id);
        if (!monster || !container) continue;
        engine::RefPtr<SkillAim> aim;
        if (!markerPool_.empty()) {
            aim = markerPool_.back();
            markerPool_.pop_back();
        } else {
            aim = SkillAim::create();
            if (!aim) continue;
        }
        aim->initVariables();
        container->addChild(aim.get());
        skill_view::placeOnHead(aim.get(), *monster);
        aim->setTarget(monster);
        aim->show();
        markerUses_[aim.get()] = 1;
        currentMarks_[id] = aim;
    }
    // Released last, so that markers of monsters still aimed at already have their second use and
    // do not flicker. With releaseOld false the old uses stay counted, and releaseAim by monster
    // id can give them back until the next call replaces previousMarks_.
    if (releaseOld) {
        for (auto& [id, aim] : previousMarks_) {
            (void)id;
            releaseAim(aim.get());
        }
    }
}

void SkillSpriteMgr::releaseAim(SkillAim* aim) {
    if (!aim) return;
    const int uses = markerUses_[aim] - 1;
    if (uses > 0) {
        markerUses_[aim] = uses;
        return;
    }
    markerUses_.erase(aim);
    aim->hide();
    aim->initVariables();
    // The pool takes its own reference, so the marker outlives its entry in previousMarks_.
    markerPool_.push_back(engine::RefPtr<SkillAim>(aim));
}

// Looks in the marks from before the last aimAt, not in the current ones; an unknown id does
// nothing.
void SkillSpriteMgr::releaseAim(int monsterId) {
    auto found = previousMarks_.find(monsterId);
    if (found != previousMarks_.end()) releaseAim(found->second.get());
}

void SkillSpriteMgr::clearMarks() {
    // The monsters may be gone with their layer: the markers only leave, without a tint.
    for (auto& [id, aim] : currentMarks_) {
        (void)id;
        aim->initVariables();
        if (aim->getParent()) aim->removeFromParent();
    }
    currentMarks_.clear();
    previousMarks_.clear();
    markerUses_.clear();
    markerPool_.clear();
}
