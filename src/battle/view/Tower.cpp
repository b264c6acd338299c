#include "battle/view/Tower.h"

#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/view/Cannon.h"
#include "engine/skeleton/Skeleton.h"

Tower* Tower::create(TowerModel* model, int battleIndex) {
    return model ? engine::createAutoreleased<Tower>(model, battleIndex) : nullptr;
}

Tower::~Tower() {
    // The model may be gone before its sprite: it is told only while its battle still holds it.
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleId_);
    WeaponModelMgr* weapons = battle ? battle->getWeaponModelMgr() : nullptr;
    for (int i = 0; weapons && i < 2; ++i)
        if (weapons->getTower(i) == model_) model_->setListener(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool Tower::init() {
    if (!Node::init()) return false;
    model_->setListener(this);
    initSprites();
    return true;
}

void Tower::initSprites() {
    const int skeletonId = weaponSkeletonId(model_->getModelId(), model_->getWeaponId());
    if (const char* const* spine = ResourceClass::getWeaponSpine(skeletonId))
        if (SpineData* data = SpineDataCache::getInstance()->addSpineData(spine[1], 1.0f))
            skeleton_ = SkeletonAnimationExt::create(data);
    if (!skeleton_) return;
    addChild(skeleton_);
    attack_ = ResourceClass::getWeaponAttackName(skeletonId);
    if (skeleton_->checkAnimationExist(attack_)) skeleton_->setAnimationExt(0, attack_, false);
}

void Tower::updateData() {
    if (!model_) return;
    setPosition(model_->getPosition());
    if (skeleton_)
        if (engine::Bone* barrel = skeleton_->findBone("paoshen")) barrel->setRotation(-model_->getAngle());
}

void Tower::onShoot() {
    if (skeleton_ && skeleton_->checkAnimationExist(attack_)) skeleton_->setAnimationExt(0, attack_, false);
}
