#pragma once
// What the battle view reads and asks of a battle's skills: the charges and the cast of a skill,
// the cast skills with their aim and their units. The view's parts install ModelSkillAccess, over
// the battle model; tests install scripted ones. With none installed no skill is shown, the
// air-bombardment button stays disabled and its charges read 0.

#include <vector>

#include "engine/base/Vec2.h"

class SkillModel;
class SkillUnitModel;

struct SkillEntry {
    const SkillModel* model = nullptr;
    int seqId = -1;
    int skillId = -1;
    int aimType = 0;
    float aimRange = 0;
    engine::Vec2 dest;
};

struct SkillUnitEntry {
    const SkillUnitModel* model = nullptr;
    int id = -1;
    engine::Vec2 position;
    bool finished = false;
};

class BattleSkillAccess {
public:
    static constexpr int AIR_BOMBARD = 0;

    static BattleSkillAccess* get();
    static void install(BattleSkillAccess* access);

    // The charges of the skill in the battle.
    virtual int getNum(int battleIndex, int skillId) = 0;
    // Casts the skill at the battlefield point; false when it was not cast.
    virtual bool cast(int battleIndex, int skillId, int x, int y) = 0;
    // The battle's cast skills in list order.
    virtual std::vector<SkillEntry> getModels(int battleIndex) = 0;
    // The units of a cast skill in list order; empty for a model that is not listed.
    virtual std::vector<SkillUnitEntry> getUnits(int battleIndex, const SkillModel* model) = 0;

protected:
    ~BattleSkillAccess() = default;
};
