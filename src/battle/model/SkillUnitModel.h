#pragma once
// One piece of a cast skill (a bomb, a rocket, a beam, a wall section): where it is, where it
// goes, its power and size, and whether it is over. The kinds add their own motion and strikes.

#include "engine/base/Vec2.h"

class BattleModel;

class SkillUnitModel {
public:
    virtual ~SkillUnitModel() = default;
    virtual void init() {}
    virtual void update(float) {}
    virtual bool isFinished() const { return finished_; }
    engine::Vec2 getPosition() const { return position_; }
    void setPosition(engine::Vec2 position) { position_ = position; }
    engine::Vec2 getSpeed() const { return speed_; }
    void setSpeed(engine::Vec2 speed) { speed_ = speed; }
    int getRange() const { return range_; }
    void setRange(int range) { range_ = range; }
    int getPower() const { return power_; }
    void setPower(int power) { power_ = power; }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getBattleId() const { return battleId_; }
    void setBattleId(int index) { battleId_ = index; }
    engine::Vec2 getDest() const { return dest_; }
    void setDest(engine::Vec2 dest) { dest_ = dest; }

    // The battle the unit strikes in; set by its skill when it creates the unit.
    void setBattle(BattleModel* battle) { battle_ = battle; }

protected:
    engine::Vec2 position_;
    engine::Vec2 speed_;
    int range_ = 0;
    int power_ = 0;
    int id_ = 0;
    int battleId_ = 0;
    engine::Vec2 dest_;
    bool finished_ = false;
    BattleModel* battle_ = nullptr;
};
