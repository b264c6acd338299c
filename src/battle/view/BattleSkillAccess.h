#pragma once
// What the battle view reads and asks of a battle's skills (charges, casting) until the skill
// models exist: the skill model registers an implementation; without one the air-bombardment
// button stays disabled and its charges read 0.

class BattleSkillAccess {
public:
    static constexpr int AIR_BOMBARD = 0;

    static BattleSkillAccess* get();
    static void install(BattleSkillAccess* access);

    // The charges of the skill in the battle.
    virtual int getNum(int battleIndex, int skillId) = 0;
    // Casts the skill at the battlefield point; false when it was not cast.
    virtual bool cast(int battleIndex, int skillId, int x, int y) = 0;

protected:
    ~BattleSkillAccess() = default;
};
