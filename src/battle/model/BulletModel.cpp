/*
 * Steps a projectile by constant-acceleration motion and then derives its angle. init comes before
 * initMove, which reads the start x to compute a ballistic vy. Each update moves, then turns, then
 * tests, so the hit test sees the new position and angle.
 */
#include "battle/model/BulletModel.h"

#include "base/util/VecHelper.h"
#include "engine/base/PortableMath.h"

void BulletModel::init(float x, float y) {
    x_ = x;
    y_ = y;
}

void BulletModel::initMove(MoveType type, float vx, float vy, float acceleration, float destX, float destY) {
    moveType_ = type;
    vx_ = vx;
    vy_ = vy;
    destX_ = destX;
    destY_ = destY;
    if (type == MOVE_BALLISTIC) {
        // The flight lasts (destX - x) / vx: from x 0 to 400 at vx 200 with acceleration 100 that
        // is 2 s, so vy becomes -100, whatever vy was passed.
        acceleration_ = acceleration;
        // A horizontal speed of 0 never reaches destX: the arc then starts flat.
        vy_ = vx != 0 ? -acceleration * ((destX - x_) / vx) * 0.5f : 0.0f;
    }
}

void BulletModel::initAngle(AngleType type, float a, float b) {
    angleType_ = type;
    if (type == ANGLE_SPIN) {
        spinRate_ = a;
        angle_ = b;
    } else if (type == ANGLE_VELOCITY) {
        angleOffset_ = b;
    }
}

void BulletModel::updateMove(float dt) {
    if (moveType_ == MOVE_STRAIGHT) {
        x_ += vx_ * dt;
        y_ += vy_ * dt;
    } else if (moveType_ == MOVE_BALLISTIC) {
        x_ += vx_ * dt;
        // Needs vy from before the step; raising vy first would count its gain in full on top of
        // the half term.
        y_ += vy_ * dt + 0.5f * acceleration_ * dt * dt;
        vy_ += acceleration_ * dt;
    }
}

void BulletModel::updateAngle(float dt) {
    if (angleType_ == ANGLE_SPIN) {
        angle_ += spinRate_ * dt;
    } else if (angleType_ == ANGLE_VELOCITY) {
        // Negated because atan2 turns the other way from the clockwise model angles.
        angle_ = angleOffset_ - VecHelper::radianToAngle(engine::portable::atan2(vy_, vx_));
    }
}

bool BulletModel::update(float dt) {
    updateMove(dt);
    updateAngle(dt);
    return detectCollision();
}
