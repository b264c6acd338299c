#pragma once
// The booter (model 304): on the hit that takes it below half hit points it turns into a
// charger: range 30, its skill move speed, melee, and a skill-attack status that walks.

#include "battle/model/MonsterModel.h"

class BooterModel : public MonsterModel {
public:
    static constexpr int CHARGE_RANGE = 30;

    void beHit(int damage, bool critical) override;
    void skillAttackAnimation(float dt) override { walk(dt); }
    void setStatus(MonsterStatus status) override;
    bool isSkillActive() const { return skillActive_; }

private:
    bool skillActive_ = false;
};
