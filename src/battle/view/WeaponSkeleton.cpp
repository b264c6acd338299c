/*
 * Finds and attaches the weapon's skeleton, then plays its attack and turns its barrel on request.
 */
#include "battle/view/WeaponSkeleton.h"

#include "base/ResourceClass.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "engine/core/Node.h"
#include "engine/skeleton/Skeleton.h"

namespace {
constexpr const char* kBarrelBone = "paoshen";
}

void WeaponSkeleton::build(engine::Node* parent, int modelId, int weaponType) {
    // A model id without a skeleton shows the first level of its weapon family (type 11 -> 110).
    const int skeletonId = ResourceClass::getWeaponSpine(modelId) ? modelId : weaponType * 10;
    if (const char* const* spine = ResourceClass::getWeaponSpine(skeletonId))
        if (SpineData* data = SpineDataCache::getInstance()->addSpineData(spine[1], 1.0f))
            skeleton = SkeletonAnimationExt::create(data);
    // Without a skeleton the other fields stay empty, and the two methods below do nothing.
    if (!skeleton) return;
    parent->addChild(skeleton);
    attack = ResourceClass::getWeaponAttackName(skeletonId);
    barrel = skeleton->findBone(kBarrelBone);
    playAttack();
}

void WeaponSkeleton::playAttack() const {
    // The check covers a skeleton that lacks the named animation; it plays once, without looping.
    if (skeleton && skeleton->checkAnimationExist(attack)) skeleton->setAnimationExt(0, attack, false);
}

void WeaponSkeleton::turnBarrel(float angle) const {
    // The bone turns the opposite way to the model's angle: 30 becomes -30.
    if (barrel) barrel->setRotation(-angle);
}
