#pragma once
// Drives the championship opponent (battle 1): a recording is played back at its recorded moments
// (shots, deaths, wall hits, casts, cannon swaps) and ends one second after its recorded time; a
// robot copy casts its ready skills whenever the field is crowded.

#include <cstddef>

class BattleModel;

class BattleReplayCtrl {
public:
    // While more monsters than this are alive the robot casts.
    static constexpr std::size_t ROBOT_CROWD = 10;
    static constexpr float ROBOT_PAUSE = 2.0f;
    // How long a recorded death waits for its monster to come.
    static constexpr double DEATH_WAIT_MS = 2000.0;

    BattleReplayCtrl() = default;

    void init(BattleModel* battle);
    void update(float dt);
    void updateRobot(float dt);

    float getRobotTimer() const { return robotTimer_; }

    // The robot's rule on a battle: while more than ROBOT_CROWD monsters are alive and the pause
    // has run out, every ready skill of the main cannon and the towers is cast at (1024, 420) and
    // the pause starts again.
    static void castReadySkills(BattleModel& battle, float dt, float& pause);

private:
    // Death records of one list: due records of ids handed out and gone are skipped; a record of
    // an id not yet spawned waits.
    template <class List>
    void playDeaths(const List& list, std::size_t& cursor, double now);

    BattleModel* battle_ = nullptr;
    std::size_t shot_ = 0;
    std::size_t cast_ = 0;
    std::size_t weaponChange_ = 0;
    std::size_t smallDeath_ = 0;
    std::size_t bossDeath_ = 0;
    std::size_t wallHit_ = 0;
    float robotTimer_ = 0;
};
