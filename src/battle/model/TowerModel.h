#pragma once
// A tower on the wall: picks a target by its own order, turns toward it, starts its attack
// animation a lead time before the shot and fires at its interval once aimed. The base creates
// no bullet; the kinds decide what a shot does. Angles as for the cannon.

#include "engine/base/Vec2.h"

class BattleModel;
class TowerListener;

class TowerModel {
public:
    static constexpr float DOWN_POS_X = 95;
    static constexpr float DOWN_POS_Y = 328;
    static constexpr float UP_POS_X = 95;
    static constexpr float UP_POS_Y = 695;
    static constexpr float TURN_SPEED = 360;

    // Where on the target a tower aims.
    static constexpr int AIM_HEAD = 0;
    static constexpr int AIM_FEET = 1;
    static constexpr int AIM_CENTER = 2;

    TowerModel(int weaponId, bool lower, BattleModel& battle);
    virtual ~TowerModel() {}

    virtual void initVariables();
    virtual void update(float dt);
    virtual void updateAttack(float dt);
    virtual void updateRotate(float dt);
    virtual bool isAimed() const;
    virtual void chooseTarget();
    virtual float getAimAngle();
    // The muzzle in battle coordinates.
    virtual engine::Vec2 getAtkPos() const;
    virtual int getTargetId() const { return targetId_; }
    virtual void onShoot();
    virtual void onAttack();
    virtual engine::Vec2 getPosition() const { return {x_, y_}; }
    virtual int getModelId() const { return modelId_; }
    virtual float getAngle() const { return angle_; }
    virtual int getWeaponId() const { return weaponId_; }

    void setListener(TowerListener* listener) { listener_ = listener; }
    int getPower() const { return power_; }
    float getAttackInterval() const { return attackInterval_; }
    float getAttackTimer() const { return attackTimer_; }
    float getAttackLead() const { return attackLead_; }
    bool isAttacking() const { return attacking_; }
    int getRange() const { return range_; }
    int getTargetMode() const { return targetMode_; }
    int getSpecial1() const { return special1_; }
    int getSpecial2() const { return special2_; }
    // Tests and the simulator's set-ups.
    void setAttackInterval(float interval) { attackInterval_ = interval; }
    void setPower(int power) { power_ = power; }

protected:
    float x_;
    float y_;
    int modelId_ = 0;
    float angle_ = 0;
    int weaponId_;
    int power_ = 100;
    float attackInterval_ = 2.0f;
    float attackTimer_ = 0;
    int range_ = 1000;
    int targetId_ = -1;
    float barrelLength_ = 0;
    float attackLead_ = 0;
    float aimAngle_ = 0;
    float turnSpeed_ = TURN_SPEED;
    bool attacking_ = false;
    engine::Vec2 muzzleOffset_{0, 0};
    int targetMode_ = 2;
    TowerListener* listener_ = nullptr;
    int aimPoint_ = AIM_HEAD;
    int special1_ = 0;
    int special2_ = 0;
    BattleModel& battle_;
    int battleIndex_;
};
