#include "battle/view/Tower.h"

#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "battle/model/TowerModel.h"
#include "engine/skeleton/Skeleton.h"

Tower* Tower::create(TowerModel* model, int battleIndex) { return make<Tower>(model, battleIndex); }

Tower::~Tower() {
    if (model_) model_->setListener(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool Tower::init() {
    if (!Node::init()) return false;
    model_->setListener(this);
    initSprites();
    return true;
}

void Tower::initSprites() {
    if (const char* const* spine = ResourceClass::getWeaponSpine(model_->getModelId()))
        if (SpineData* data = SpineDataCache::getInstance()->addSpineData(spine[1], 1.0f))
            skeleton_ = SkeletonAnimationExt::create(data);
    if (!skeleton_) return;
    addChild(skeleton_);
    const std::string attack = ResourceClass::getWeaponAttackName(model_->getModelId());
    if (skeleton_->checkAnimationExist(attack)) skeleton_->setAnimationExt(0, attack, false);
}

void Tower::updateData() {
    if (!model_) return;
    setPosition(model_->getPosition());
    if (skeleton_)
        if (engine::Bone* barrel = skeleton_->findBone("paoshen")) barrel->setRotation(-model_->getAngle());
}

void Tower::onShoot() {
    const std::string attack = ResourceClass::getWeaponAttackName(model_->getModelId());
    if (skeleton_ && skeleton_->checkAnimationExist(attack)) skeleton_->setAnimationExt(0, attack, false);
}
