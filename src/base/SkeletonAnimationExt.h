#pragma once
// The game's skeleton animation node: built from a shared SpineData instead of loading files
// itself. It holds its SpineData for as long as it lives; the data's skeleton and atlas belong
// to the SpineData.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SpineData.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlas.h"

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

    // The node that follows the slot: the one made before for it, else a new empty child at
    // (0, 0) entered as the slot's follower; null when the skeleton has no such slot.
    engine::Node* findNodeForSlot(const std::string& slot);

    // Shows a picture in a slot through a skin of this node's own: the skin of that name (made on
    // first use) gets an attachment for the slot, named like the slot, made from the frame (for a
    // texture: the whole texture), and becomes the skeleton's skin. Slots it lacks fall back to the
    // default skin. False, with nothing changed, without the slot or the picture.
    bool changeSkin(const std::string& skinName, const std::string& slotName, engine::Texture2D* texture);
    bool changeSkinFromSpriteFrame(const std::string& skinName, const std::string& slotName,
                                   engine::SpriteFrame* frame);
    // An attachment named name that shows the frame through a one-region atlas kept by this node:
    // its size is the frame's untrimmed size; its position, rotation, scale and corners are those of
    // the current attachment of that name in the slot of that name, so the picture takes that
    // attachment's place. Without such an attachment it sits at the bone's origin at its own size.
    // None without a frame or texture.
    std::optional<engine::RegionAttachment> createRegionAttachment(engine::SpriteFrame* frame, const std::string& name);

    SkeletonAnimationExt() = default;
    ~SkeletonAnimationExt() override;

private:
    engine::RefPtr<SpineData> spineData_;
    std::map<std::string, std::unique_ptr<engine::Skin>> replacementSkins_;
    std::vector<engine::RefPtr<engine::TextureAtlas>> regionAtlases_;
};
