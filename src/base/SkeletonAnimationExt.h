#pragma once
// The game's skeleton animation node: built from a shared SpineData instead of loading files
// itself. It holds its SpineData for as long as it lives; the data's skeleton and atlas belong
// to the SpineData.

#include <string>

#include "base/SpineData.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

class SkeletonAnimationExt : public engine::SkeletonAnimation {
public:
    // Auto-released; null (logged) when the data is null or holds no skeleton (its files were
    // missing or unreadable).
    static SkeletonAnimationExt* create(SpineData* data);

    // Holds the new data (releasing the one held before) and builds the node on its skeleton.
    // False, with the node left as it was, when the data holds no usable skeleton.
    bool initWithSpineData(SpineData* data);
    SpineData* getSpineData() const { return spineData_.get(); }

    bool checkAnimationExist(const std::string& name) const;
    // Sets the animation on the track (replacing what plays there); false, with nothing
    // changed, when the skeleton has no animation of that name.
    bool setAnimationExt(int track, const std::string& name, bool loop);

    // A bone's local position, and its position in the node's space; false without the bone.
    bool setBoneNodePosition(const std::string& bone, const engine::Vec2& position);
    bool getBoneNodePosition(const std::string& bone, engine::Vec2& out) const;
    bool getSpineBonePosition(const std::string& bone, engine::Vec2& out) const;

    SkeletonAnimationExt() = default;
    ~SkeletonAnimationExt() override;

private:
    engine::RefPtr<SpineData> spineData_;
};
