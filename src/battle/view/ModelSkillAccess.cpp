/*
 * Gives the views a flat picture of a battle's skills, copied from the skill manager at each call.
 * The manager is looked up by battle index every time; without one the results are 0, false or an
 * empty list. Entries also carry plain pointers to the models, which stay the manager's property.
 */
#include "battle/view/ModelSkillAccess.h"

#include "battle/model/SkillModelMgr.h"
#include "battle/model/SkillUnitModel.h"
#include "battle/view/SkillViewKit.h"

// A skill without data counts as having none left.
int ModelSkillAccess::getNum(int battleIndex, int skillId) {
    SkillModelMgr* skills = skill_view::skills(battleIndex);
    const SkillDataModel* data = skills ? skills->getData(skillId) : nullptr;
    return data ? data->getNum() : 0;
}

bool ModelSkillAccess::cast(int battleIndex, int skillId, int x, int y) {
    SkillModelMgr* skills = skill_view::skills(battleIndex);
    if (!skills) return false;
    // The air-bombardment button pays its charge itself, after the cast.
    return skills->cast(skillId, x, y) != nullptr;
}

std::vector<SkillEntry> ModelSkillAccess::getModels(int battleIndex) {
    std::vector<SkillEntry> entries;
    SkillModelMgr* skills = skill_view::skills(battleIndex);
    if (!skills) return entries;
    for (const auto& model : skills->getModels()) {
        SkillEntry entry;
        // The pointer is borrowed: it must not be used once the manager has dropped the model.
        entry.model = model.get();
        entry.seqId = model->getSeqId();
        entry.skillId = model->getId();
        entry.aimType = model->getAimType();
        entry.aimRange = static_cast<float>(model->getAimRange());
        entry.dest = model->getDest();
        entries.push_back(entry);
    }
    return entries;
}

std::vector<SkillUnitEntry> ModelSkillAccess::getUnits(int battleIndex, const SkillModel* model) {
    std::vector<SkillUnitEntry> entries;
    SkillModelMgr* skills = skill_view::skills(battleIndex);
    if (!skills) return entries;
    for (const auto& listed : skills->getModels()) {
        // The given pointer is only compared, never followed, so a skill no longer listed, or
        // null, gives an empty list.
        if (listed.get() != model) continue;
        for (const auto& unit : listed->getUnits()) {
            SkillUnitEntry entry;
            entry.model = unit.get();
            entry.id = unit->getId();
            entry.position = unit->getPosition();
            entry.finished = unit->isFinished();
            entries.push_back(entry);
        }
    }
    return entries;
}
