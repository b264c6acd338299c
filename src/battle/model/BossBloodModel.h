#pragma once
// The summed hit points of the scripted bosses of one battle, for the boss bar.

class BossBloodModel {
public:
    // hp = full hp = value.
    void setFullHp(int value);
    // hp + delta, kept within 0 and the full hp.
    void updateHp(int delta);

    int getHp() const { return hp_; }
    int getFullHp() const { return fullHp_; }

private:
    int hp_ = 100;
    int fullHp_ = 100;
};
