#pragma once
// One cast skill: its data, the cast point and the units it has made. The kinds lay out and run
// their units; the skill is finished once it has made all of them and all are gone.

#include <memory>
#include <vector>

#include "battle/model/SkillUnitModel.h"
#include "engine/base/Vec2.h"

class BattleModel;
class CannonModel;
class MonsterModel;
class SkillDataModel;
class TowerModel;

class SkillModel {
public:
    virtual ~SkillModel() = default;
    // Runs the units; nothing once finished. The kinds call it first in their own update.
    virtual void update(float dt);
    // A finished unit is destroyed, every other one stepped, in list order.
    virtual void updateUnits(float dt);
    virtual bool isFinished() const { return done_ && units_.empty(); }
    virtual void init() {}
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getSeqId() const { return seqId_; }
    void setSeqId(int seqId) { seqId_ = seqId; }
    int getBattleId() const { return battleId_; }
    void setBattleId(int index) { battleId_ = index; }
    const SkillDataModel* getData() const { return data_; }
    void setData(const SkillDataModel* data) { data_ = data; }
    engine::Vec2 getDest() const { return dest_; }
    void setDest(engine::Vec2 dest) { dest_ = dest; }

    const std::vector<std::unique_ptr<SkillUnitModel>>& getUnits() const { return units_; }
    const std::vector<int>& getTargets() const { return targets_; }
    int getAimRange() const;
    int getAimType() const;
    bool isDone() const { return done_; }

    void setBattle(BattleModel* battle) { battle_ = battle; }
    BattleModel* getBattle() const { return battle_; }

protected:
    // Gives the unit the skill's battle and appends it.
    SkillUnitModel& addUnit(std::unique_ptr<SkillUnitModel> unit);
    // The data's power; 0 without data.
    int power() const;

    int id_ = 0;
    int seqId_ = 0;
    int battleId_ = 0;
    const SkillDataModel* data_ = nullptr;
    engine::Vec2 dest_;
    int nextUnitId_ = 0;
    bool done_ = false;
    std::vector<std::unique_ptr<SkillUnitModel>> units_;
    std::vector<int> targets_;
    BattleModel* battle_ = nullptr;
};

// The monsters of a battle in list order (the skills' strike loop).
std::vector<MonsterModel*> liveMonsters(BattleModel* battle);
// The main cannon of a battle; null without one.
CannonModel* mainCannon(BattleModel* battle);
// The tower that carries the weapon: tower 0 when it does, else tower 1; null when neither.
TowerModel* towerCarrying(BattleModel* battle, int weaponId);
