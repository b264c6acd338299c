#pragma once
// The shared scheme of the five area strikes (grenade, heavy bomb, napalm, liquid nitrogen,
// lightning): at the cast the skill lays out drop points with delays; as each delay runs out it
// creates one unit there. The kind gives the layout and the unit.

#include <memory>
#include <vector>

#include "battle/model/SkillModel.h"

class MonsterModel;

// A unit of the grenade, heavy bomb, liquid nitrogen or lightning: it flies from its source for
// its delay, then strikes once every monster in its reach and is over.
class StrikeUnitModel : public SkillUnitModel {
public:
    void update(float dt) override;
    // Strikes the live monsters in reach, in list order.
    virtual void bomb();
    engine::Vec2 getSrcPos() const { return src_; }
    float getSrcX() const { return src_.x; }
    float getSrcY() const { return src_.y; }
    float getDelay() const { return delay_; }

protected:
    StrikeUnitModel(engine::Vec2 src, float delay) : src_(src), delay_(delay) {}
    virtual bool reaches(engine::Vec2 at) const = 0;
    virtual void strike(MonsterModel& monster) = 0;

    engine::Vec2 src_;
    float delay_;
};

class AreaStrikeModel : public SkillModel {
public:
    struct UnitData {
        float x;
        float y;
        float delay;  // seconds, counted down
        bool dropped;
    };

    void init() override;
    void update(float dt) override;

    int getPending() const { return pending_; }
    const std::vector<UnitData>& getDropPoints() const { return points_; }

protected:
    // The drop points of a cast with more than one unit.
    virtual void layOut(float x, float y, int count, float range, float aimRange) = 0;
    // The unit of drop point `index`, not yet initialised.
    virtual std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) = 0;
    void addPoint(float x, float y, float delay) { points_.push_back({x, y, delay, false}); }
    // Lays out column by column of three, rows +1, 0, -1 (liquid nitrogen and lightning).
    void layOutGrid(float x, float y, int count, float range, float delayStep);

    int pending_ = 0;
    std::vector<UnitData> points_;
};
