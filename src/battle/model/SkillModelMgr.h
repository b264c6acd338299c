#pragma once
// The skills of one battle: one data per equipped weapon plus the air bombardment, which of them
// the cannon in use and the towers offer, the cast at a point, and the cast skills until they end.

#include <map>
#include <memory>
#include <vector>

#include "battle/model/SkillDataModel.h"
#include "battle/model/SkillModel.h"

class BattleModel;

class SkillModelMgr {
public:
    // The air bombardment, paid with material 1302.
    static constexpr int SPECIAL_SKILL = 0;

    // Whether the weapon carries a skill: the cannons 11 to 14 and the towers 21 to 24.
    static bool isWeaponSkill(int id);

    explicit SkillModelMgr(BattleModel& battle);
    ~SkillModelMgr();

    // At the battle start, after the mission and the documents are ready.
    void init();
    // Rebuilds the active skill ids for the main (false) or backup (true) cannon.
    void onWeaponChanged(bool backup);
    // The new skill, or null (nothing changed) when the skill has no data, is not ready or has no kind.
    SkillModel* cast(int id, int x, int y);
    // The player's air bombardment: casts skill 0 and spends one charge of material 1302 of the
    // local document only when the cast happened.
    SkillModel* castSpecialSkill();
    std::unique_ptr<SkillModel> createModel(int id, float x, float y, const SkillDataModel* data);
    void update(float dt);
    void clearFinished();

    const std::vector<std::unique_ptr<SkillModel>>& getModels() const { return models_; }
    // Null when the skill has no data.
    SkillDataModel* getData(int id) const;
    const std::vector<int>& getSkillIds() const { return skillIds_; }
    const std::vector<int>& getActiveSkillIds() const { return activeSkillIds_; }
    bool isBackup() const { return backup_; }

private:
    BattleModel& battle_;
    std::vector<std::unique_ptr<SkillModel>> models_;
    std::map<int, std::unique_ptr<SkillDataModel>> data_;
    std::vector<int> skillIds_;
    std::vector<int> activeSkillIds_;
    int nextSeq_ = 0;
    int battleIndex_;
    bool backup_ = false;
};
