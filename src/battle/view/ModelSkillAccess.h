#pragma once
// The battle view's skill access over the battle model's skill manager.

#include "battle/view/BattleSkillAccess.h"

class ModelSkillAccess final : public BattleSkillAccess {
public:
    int getNum(int battleIndex, int skillId) override;
    bool cast(int battleIndex, int skillId, int x, int y) override;
    std::vector<SkillEntry> getModels(int battleIndex) override;
    std::vector<SkillUnitEntry> getUnits(int battleIndex, const SkillModel* model) override;
};
