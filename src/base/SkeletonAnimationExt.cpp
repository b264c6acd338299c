/*
 * Builds a skeleton node on shared SpineData and lets callers move bones, attach nodes to slots
 * and swap the picture in a slot. A swap wraps the frame in a one-region atlas, builds an
 * attachment on it, enters that in a named skin owned by this node and sets the skin. Attachments
 * point into their atlases, so the node keeps both skins and atlases until it is built on new data
 * or destroyed.
 */
#include "base/SkeletonAnimationExt.h"

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Skeleton.h"

SkeletonAnimationExt* SkeletonAnimationExt::create(SpineData* data) {
    auto node = std::make_unique<SkeletonAnimationExt>();
    if (!node->initWithSpineData(data)) return nullptr;
    // Until here the unique_ptr deletes the node if initialisation fails; from here the
    // autorelease pool answers for it, and callers must retain it to keep it.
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
    // Holds the new data during the build without touching spineData_, so a failed build leaves
    // the old data in place.
    engine::RefPtr<SpineData> held(data);
    if (!initWithData(data->getSkeletonData())) {
        QV_LOGE("SkeletonAnimationExt: the skeleton data is not usable");
        return false;
    }
    // The old data is let go only now, once the node has been built on the new skeleton.
    spineData_ = std::move(held);
    // Skins made for the old skeleton name its slots by index.
    replacementSkins_.clear();
    // Cleared after the skins, whose attachments point into these atlases.
    regionAtlases_.clear();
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

engine::Node* SkeletonAnimationExt::findNodeForSlot(const std::string& slot) {
    // Asking again for the same slot returns the same node, so repeated calls do not pile up
    // children.
    if (engine::Node* known = getSlotNode(slot)) return known;
    if (!findSlot(slot)) return nullptr;
    engine::Node* node = engine::Node::create();
    if (!node || !addSlotNode(slot, node)) return nullptr;
    return node;
}

bool SkeletonAnimationExt::changeSkin(const std::string& skinName, const std::string& slotName,
                                      engine::Texture2D* texture) {
    if (!texture) {
        QV_LOGE("SkeletonAnimationExt: no texture for slot %s", slotName.c_str());
        return false;
    }
    const engine::Rect whole(0, 0, static_cast<float>(texture->pixelsWide()),
                             static_cast<float>(texture->pixelsHigh()));
    // The frame covers the full pixel size, so a 128 x 64 texture gives the rectangle (0, 0, 128,
    // 64) with nothing trimmed.
    return changeSkinFromSpriteFrame(skinName, slotName, engine::SpriteFrame::createWithTexture(texture, whole));
}

bool SkeletonAnimationExt::changeSkinFromSpriteFrame(const std::string& skinName, const std::string& slotName,
                                                     engine::SpriteFrame* frame) {
    // Slot and attachment are both settled before replacementSkins_ is touched, so a failure
    // creates no empty skin and leaves the shown one alone.
    const int slot = getSkeletonData()->findSlotIndex(slotName);
    if (slot < 0) {
        QV_LOGE("SkeletonAnimationExt: no slot %s to change", slotName.c_str());
        return false;
    }
    std::optional<engine::RegionAttachment> attachment = createRegionAttachment(frame, slotName);
    if (!attachment) {
        QV_LOGE("SkeletonAnimationExt: no picture for slot %s", slotName.c_str());
        return false;
    }
    std::unique_ptr<engine::Skin>& skin = replacementSkins_[skinName];
    // A skin is reused under its name, so pictures set earlier for other slots stay in it.
    if (!skin) skin = std::make_unique<engine::Skin>(skinName);
    skin->setAttachment(slot, *attachment);
    // Setting the skin again also re-reads the slots' attachments (the skin's entries may move).
    setSkin(skin.get());
    return true;
}

std::optional<engine::RegionAttachment> SkeletonAnimationExt::createRegionAttachment(engine::SpriteFrame* frame,
                                                                                     const std::string& name) {
    engine::Texture2D* texture = frame ? frame->getTexture() : nullptr;
    // Also covers a null frame, which the line above turns into a null texture.
    if (!texture) return std::nullopt;
    const engine::Rect& rect = frame->getRect();
    const engine::Size& original = frame->getOriginalSize();

    auto atlas = engine::makeRef<engine::TextureAtlas>();
    atlas->addPage(texture, engine::TextureCache::getInstance().getKeyForTexture(texture));
    engine::AtlasRegion region;
    region.name = name;
    region.x = static_cast<int>(std::lround(rect.origin.x));
    region.y = static_cast<int>(std::lround(rect.origin.y));
    region.width = static_cast<int>(std::lround(rect.size.width));
    region.height = static_cast<int>(std::lround(rect.size.height));
    region.rotated = frame->isRotated();
    region.originalWidth = static_cast<int>(std::lround(original.width));
    region.originalHeight = static_cast<int>(std::lround(original.height));
    // A frame's offset is that of the kept part's centre; a region's that of its bottom-left.
    region.offsetX = static_cast<int>(std::lround((original.width - rect.size.width) / 2 + frame->getOffset().x));
    // With an original height of 100, a kept height of 60 and a centre offset of 5, the
    // bottom-left offset is (100 - 60) / 2 + 5 = 25.
    region.offsetY = static_cast<int>(std::lround((original.height - rect.size.height) / 2 + frame->getOffset().y));
    atlas->addRegion(region);

    engine::RegionAttachment attachment;
    attachment.name = name;
    attachment.regionName = name;
    attachment.width = original.width;
    attachment.height = original.height;
    // Points inside the atlas, so the region must be added first and the atlas must outlive the
    // attachment.
    attachment.region = &atlas->getRegions().front();
    attachment.atlas = atlas.get();
    const int slot = getSkeletonData()->findSlotIndex(name);
    // A negative slot index is never passed on; without a current attachment the new one keeps its
    // default placement.
    if (const engine::RegionAttachment* current = slot < 0 ? nullptr : getSkeleton()->getAttachment(slot, name)) {
        attachment.x = current->x;
        attachment.y = current->y;
        attachment.rotation = current->rotation;
        attachment.scaleX = current->scaleX;
        attachment.scaleY = current->scaleY;
        std::array<engine::Vec2, 4> corners;
        // The corners come from the attachment being replaced, not from the new picture's width
        // and height, so a picture of another size still fills the same quad.
        engine::attachmentLocalCorners(*current, corners.data());
        attachment.corners = corners;
    }
    // Moving the reference does not move the atlas itself, so the two pointers set above stay
    // valid.
    regionAtlases_.push_back(std::move(atlas));
    return attachment;
}
