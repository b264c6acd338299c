#pragma once
// A cannon's notice to its sprite.

class CannonListener {
public:
    // Once per shot, after its bullets exist.
    virtual void onShoot() = 0;

protected:
    ~CannonListener() = default;
};
