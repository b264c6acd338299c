#pragma once
// A tower's notices to its sprite.

class TowerListener {
public:
    // The shot happened (for the lightning tower while its target ids are still readable).
    virtual void onShoot() = 0;
    // Start the attack animation.
    virtual void onAttackAnimation() = 0;
    // The sniper starts locking on; getTargetId names the target.
    virtual void onLockTarget() = 0;
    // The sniper lost its target before firing.
    virtual void onLostTarget() = 0;

protected:
    ~TowerListener() = default;
};
