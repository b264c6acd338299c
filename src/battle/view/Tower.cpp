/*
 * Registers itself as the listener of its tower model, so a shot reported there plays the attack
 * animation here. Position and barrel angle are not pushed: updateData reads them from the model
 * whenever the owner calls it.
 */
#include "battle/view/Tower.h"

#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"

Tower* Tower::create(TowerModel* model, int battleIndex) {
    return model ? engine::createAutoreleased<Tower>(model, battleIndex) : nullptr;
}

Tower::~Tower() {
    // The model may be gone before its sprite: it is told only while its battle still holds it.
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId_);
    WeaponModelMgr* weapons = battle ? battle->getWeaponModelMgr() : nullptr;
    // The comparison uses only the pointer's value, so a model that is already gone is not
    // dereferenced.
    for (int i = 0; weapons && i < 2; ++i)
        if (weapons->getTower(i) == model_) model_->setListener(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool Tower::init() {
    if (!Node::init()) return false;
    model_->setListener(this);
    // Called from init rather than the constructor, so the override of a derived tower is reached.
    initSprites();
    return true;
}

void Tower::initSprites() { weapon_.build(this, model_->getModelId(), model_->getWeaponId()); }

void Tower::updateData() {
    if (!model_) return;
    setPosition(model_->getPosition());
    weapon_.turnBarrel(model_->getAngle());
}

void Tower::onShoot() { weapon_.playAttack(); }
