#pragma once
// A grenade tower's sprite that stands at its model's place from the start. The weapon sprite
// manager shows grenade and ice towers with the plain Tower; this kind is kept for a tower view
// that must not wait for its first update to be placed.

#include "battle/view/Tower.h"

class GrenadeTower : public Tower {
public:
    using Tower::Tower;
    static GrenadeTower* create(TowerModel* model, int battleIndex);
    bool init() override;
};
