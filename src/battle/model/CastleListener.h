#pragma once
// The wall's notices to its view.

class CastleListener {
public:
    // After every hit the wall takes, the breaking one included, with the hit position.
    virtual void onBehit(float x, float y) = 0;

protected:
    ~CastleListener() = default;
};
