#pragma once
// Screen-wide effects of one battle: slow motion and screen shake.
//
// Slow motion sets the scheduler's global time scale to 0.1, so the whole game (both battles and
// the interface) runs at a tenth of its speed until the slow motion's length has passed in real
// time, measured on the monotonic clock; it ends at the first per-frame update after that. A
// slow motion that is still running is neither extended nor restarted by another.
//
// There is one controller per battle index (0 the local battle, 1 the championship opponent),
// living for the whole process and never part of a scene; the battle layer starts it on entering
// and ends it on leaving.

#include <cstdint>

#include "engine/core/Node.h"

class BattleController : public engine::Node {
public:
    static constexpr float SLOW_TIME_SCALE = 0.1f;

    // Null for an index other than 0 or 1.
    static BattleController* getInstance(int index);

    // Clears the slow-motion state (the time scale is not touched) and schedules the update.
    void start();
    // Unschedules the update and ends any slow motion at once.
    void end();
    void update(float dt) override;

    // Starts a slow motion of `ms` milliseconds of real time, unless one is still running.
    void freeze(unsigned long ms);
    // Ends the slow motion once its time is over, or at once when forced.
    void unFreeze(bool force);
    // Shakes this battle's view (nothing while the view has no shake layer).
    void shake(int strength);

    bool isFrozen() const { return frozen_; }
    int getBattleIndex() const { return battleIndex_; }

    ~BattleController() override;

private:
    explicit BattleController(int battleIndex);

    uint64_t _endTime = 0;  // monotonic milliseconds; 0 after a start or a forced end
    bool frozen_ = false;
    const int battleIndex_;
};
