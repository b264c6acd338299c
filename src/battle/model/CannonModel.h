#pragma once
// The cannon on the wall: turns toward its target angle at a fixed rate and fires at its
// interval while the player holds the trigger, or, with automatic attack, at the nearest
// monster. Angles are degrees, clockwise from +x (30 aims right and down). The plain kind
// (weapon 11) fires one bullet with a small spread; the kinds change the shot.

#include "engine/base/Vec2.h"

class BattleModel;
class CannonListener;

class CannonModel {
public:
    static constexpr float POS_X = 85;
    static constexpr float POS_Y = 535;
    static constexpr float AUTO_RANGE = 1200;
    static constexpr float BULLET_SPEED = 4000;

    CannonModel(int weaponId, BattleModel& battle);
    virtual ~CannonModel() {}

    // Stats from the player's weapon.
    virtual void initVariables();
    virtual void update(float dt);
    virtual void shoot();
    virtual engine::Vec2 getPosition() const { return {x_, y_}; }
    virtual void setPosition(engine::Vec2 position);

    // The muzzle's offset from the pivot.
    engine::Vec2 getAtkPos() const;
    // Where shots leave: the pivot plus the muzzle's offset.
    engine::Vec2 muzzle() const;
    void rotate(float dt);
    void aim(float angle);
    bool isAiming() const;
    bool isShootCooldown(float dt);
    void attackAuto(float dt);
    void attackManual(float dt);
    void startShoot();
    void endShoot();
    bool isShooting() const { return shooting_; }
    bool isAuto() const { return autoAllowed_ && autoAttack_; }
    void setAngle(float angle);
    void setLogicActive(bool active) { logicActive_ = active; }
    void setViewActive(bool active);
    bool isActive() const { return logicActive_ && viewActive_; }
    bool isViewActive() const { return viewActive_; }
    bool isLogicActive() const { return logicActive_; }
    int getTargetId() const { return targetId_; }
    int getWeaponId() const { return weaponId_; }
    int getPower() const { return power_; }
    float getAngle() const { return angle_; }
    float getTargetAngle() const { return targetAngle_; }
    float getTurnSpeed() const { return turnSpeed_; }
    int getModelId() const { return modelId_; }
    int getBarrelLength() const { return static_cast<int>(barrelLength_); }
    float getFireInterval() const { return fireInterval_; }
    float getCooldownTimer() const { return cooldownTimer_; }
    int getSpecial1() const { return special1_; }
    int getSpecial2() const { return special2_; }
    void setListener(CannonListener* listener) { listener_ = listener; }

protected:
    // Tells the listener that the shot is out.
    void finishShot();

    float x_ = POS_X;
    float y_ = POS_Y;
    int weaponId_;
    int modelId_ = 0;
    int power_ = 30;
    float fireInterval_ = 0.1f;
    float cooldownTimer_ = 0;
    bool shooting_ = false;
    float angle_ = 0;
    float targetAngle_ = 0;
    float turnSpeed_ = 1080;
    float barrelLength_ = 110;
    int special1_ = 0;
    int special2_ = 0;
    bool autoAllowed_ = true;
    bool autoAttack_ = false;
    int targetId_ = -1;
    bool logicActive_ = false;
    bool viewActive_ = true;
    CannonListener* listener_ = nullptr;
    BattleModel& battle_;
    int battleIndex_;
};
