/*
 * Places the tower at its model's position during init; create refuses a null model, so init can
 * read it.
 */
#include "battle/view/GrenadeTower.h"

#include "battle/model/TowerModel.h"
#include "engine/base/Ref.h"

GrenadeTower* GrenadeTower::create(TowerModel* model, int battleIndex) {
    return model ? engine::createAutoreleased<GrenadeTower>(model, battleIndex) : nullptr;
}

bool GrenadeTower::init() {
    if (!Tower::init()) return false;
    setPosition(getModel()->getPosition());
    return true;
}
