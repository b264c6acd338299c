#pragma once
// A projectile as a moving point: straight or ballistic flight, an angle that stays, spins or
// follows the velocity, and a hit test that the kinds supply. Shared by the player's bullets and
// the monsters' projectiles. Angles are degrees, clockwise (a moves along (cos(-a), sin(-a))).

#include "engine/base/Vec2.h"

class BulletModel {
public:
    enum MoveType { MOVE_STRAIGHT = 0, MOVE_BALLISTIC = 1 };
    enum AngleType { ANGLE_FIXED = 0, ANGLE_SPIN = 1, ANGLE_VELOCITY = 2 };

    BulletModel() = default;
    virtual ~BulletModel() = default;

    // Moves, turns and tests for a hit; whether it hit.
    virtual bool update(float dt);
    virtual bool detectCollision() { return false; }
    virtual void updateMove(float dt);
    virtual engine::Vec2 getPosition() const { return {x_, y_}; }
    virtual float getAngle() const { return angle_; }
    virtual int getBattleId() const { return battleId_; }
    virtual void setBattleId(int battleId) { battleId_ = battleId; }

    void init(float x, float y);
    // A ballistic flight takes the vy that brings it back to its start height at destX.
    void initMove(MoveType type, float vx, float vy, float acceleration, float destX, float destY);
    // Spin: a is the spin rate and b the angle; velocity: b is the angle offset.
    void initAngle(AngleType type, float a, float b);
    void updateAngle(float dt);

    engine::Vec2 getVelocity() const { return {vx_, vy_}; }
    engine::Vec2 getDestination() const { return {destX_, destY_}; }

protected:
    float x_ = 0;
    float y_ = 0;
    float angle_ = 0;
    int battleId_ = 0;
    float angleOffset_ = 0;
    float vx_ = 0;
    float vy_ = 0;
    float destX_ = 0;
    float destY_ = 0;
    float spinRate_ = 0;
    float acceleration_ = 0;
    int angleType_ = ANGLE_FIXED;
    int moveType_ = MOVE_STRAIGHT;
};
