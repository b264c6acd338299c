#pragma once
// A monster's notices to its sprite, with plain values the view must not keep.

class MonsterListener {
public:
    // The monster was hit for damage (the full amount, also beyond the remaining hit points).
    virtual void onBehit(int damage, bool critical) = 0;
    // The monster died; animate asks for the death animation.
    virtual void onDie(bool animate) = 0;

protected:
    ~MonsterListener() = default;
};
