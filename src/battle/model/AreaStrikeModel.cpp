/*
 * Turns a cast into a list of timed drop points, creates a unit at each as its delay runs out, and
 * ends the skill after the last one. init() has to come before update(), as it fills the list and
 * pending_. The units then run on their own delay.
 */
#include "battle/model/AreaStrikeModel.h"

#include "battle/model/MonsterModel.h"
#include "battle/model/SkillDataModel.h"

void AreaStrikeModel::init() {
    points_.clear();
    pending_ = data_ ? data_->getUnitCount() : 0;
    if (pending_ < 1) {
        // Nothing to drop: over at once rather than waiting for ever.
        done_ = true;
        return;
    }
    // A single unit goes to the cast point itself, without the subclass's layout.
    if (pending_ == 1) {
        addPoint(dest_.x, dest_.y, 0);
        return;
    }
    layOut(dest_.x, dest_.y, pending_, static_cast<float>(data_->getRange()), static_cast<float>(data_->getAimRange()));
}

void AreaStrikeModel::update(float dt) {
    SkillModel::update(dt);
    if (pending_ < 1 || points_.empty()) return;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        UnitData& point = points_[i];
        // Dropped points stay in the list until all are done, so the index, which is also the
        // unit's id, does not shift.
        if (point.dropped) continue;
        point.delay -= dt;
        if (point.delay >= 0) continue;
        std::unique_ptr<SkillUnitModel> unit = createUnit(point, static_cast<int>(i));
        unit->setPower(data_->getPower());
        unit->setRange(data_->getRange());
        unit->setId(static_cast<int>(i));
        SkillUnitModel& added = addUnit(std::move(unit));
        added.init();
        --pending_;
        point.dropped = true;
    }
    if (pending_ <= 0) {
        points_.clear();
        done_ = true;
    }
}

void AreaStrikeModel::layOutGrid(float x, float y, int count, float range, float delayStep) {
    for (int j = 0; j < count; ++j) {
        // With a range of 100, j = 4 is column 1, row 0: the cast point itself. Columns 0 and 2
        // lie 200 left and right of it, and the rows are 130 apart.
        const int column = j / 3;
        const int row = 1 - j % 3;  // +1, 0, -1
        addPoint(x - range * static_cast<float>(2 - 2 * column), y + 1.3f * range * static_cast<float>(row),
                 delayStep * static_cast<float>(j));
    }
}

void StrikeUnitModel::update(float dt) {
    if (finished_) return;
    delay_ -= dt;
    if (delay_ < 0) bomb();
}

void StrikeUnitModel::bomb() {
    for (MonsterModel* monster : liveMonsters(battle_)) {
        if (!monster->isDead() && reaches(monster->getPosition())) strike(*monster);
    }
    finished_ = true;
}
