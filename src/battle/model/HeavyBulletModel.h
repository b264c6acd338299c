#pragma once
// A heavy cannon's bullet: pierces every monster on its way, hitting each once, with a falling
// share of the damage per victim (first share, then the pierce share halving, then 1 %).

#include <vector>

#include "battle/model/WeaponBulletModel.h"

class HeavyBulletModel : public WeaponBulletModel {
public:
    HeavyBulletModel(int weaponId, float firstShare, float pierceShare)
        : WeaponBulletModel(weaponId), firstShare_(firstShare), pierceShare_(pierceShare) {}

    bool hitMonster(MonsterModel* monster, float share, bool ends) override;
    // The share of the n-th victim (0 the first).
    float shareOfVictim(std::size_t n) const;
    const std::vector<int>& getHitIds() const { return hitIds_; }

private:
    std::vector<int> hitIds_;
    float firstShare_;
    float pierceShare_;
};
