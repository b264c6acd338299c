#include "base/SkeletonAnimationExt.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

SkeletonAnimationExt* SkeletonAnimationExt::create(SpineData* data) {
    auto node = std::make_unique<SkeletonAnimationExt>();
    if (!node->initWithSpineData(data)) return nullptr;
    SkeletonAnimationExt* raw = node.release();
    raw->autorelease();
    return raw;
}

SkeletonAnimationExt::~SkeletonAnimationExt() = default;

bool SkeletonAnimationExt::initWithSpineData(SpineData* data) {
    if (!data || !data->getSkeletonData()) {
        QV_LOGE("SkeletonAnimationExt: no skeleton data to build on");
        return false;
    }
    engine::RefPtr<SpineData> held(data);
    if (!initWithData(data->getSkeletonData())) {
        QV_LOGE("SkeletonAnimationExt: the skeleton data is not usable");
        return false;
    }
    spineData_ = std::move(held);
    return true;
}

bool SkeletonAnimationExt::checkAnimationExist(const std::string& name) const { return findAnimation(name) != nullptr; }

bool SkeletonAnimationExt::setAnimationExt(int track, const std::string& name, bool loop) {
    return setAnimation(track, name, loop) != nullptr;
}

bool SkeletonAnimationExt::setBoneNodePosition(const std::string& bone, const engine::Vec2& position) {
    engine::Bone* found = findBone(bone);
    if (!found) return false;
    found->setPosition(position.x, position.y);
    return true;
}

bool SkeletonAnimationExt::getBoneNodePosition(const std::string& bone, engine::Vec2& out) const {
    const engine::Bone* found = findBone(bone);
    if (!found) return false;
    out = engine::Vec2(found->getX(), found->getY());
    return true;
}

bool SkeletonAnimationExt::getSpineBonePosition(const std::string& bone, engine::Vec2& out) const {
    return getBonePosition(bone, out);
}
