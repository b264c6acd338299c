#pragma once
// One posed instance of skeleton data: bones with their local pose and computed world transforms,
// slots with colour and attachment, and the current skin. "World" here means the skeleton's own
// space (the space of the node that shows it).

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The corners of an attachment in its bone's space (quad order: bottom-left, bottom-right,
// top-left, top-right).
void attachmentLocalCorners(const RegionAttachment& attachment, Vec2 out[4]);

class Bone {
public:
    Bone(const BoneData& data, int parent) : data_(&data), parent_(parent) { setToSetupPose(); }

    const BoneData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    int getParentIndex() const { return parent_; }

    // Local pose, relative to the parent; rotation in degrees counter-clockwise.
    float getX() const { return x_; }
    float getY() const { return y_; }
    float getRotation() const { return rotation_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setX(float x) { x_ = x; }
    void setY(float y) { y_ = y; }
    void setPosition(float x, float y) { x_ = x, y_ = y; }
    void setRotation(float degrees) { rotation_ = degrees; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setToSetupPose();

    // Valid after Skeleton::updateWorldTransform.
    const AffineTransform& getWorldTransform() const { return world_; }
    float getWorldX() const { return world_.tx; }
    float getWorldY() const { return world_.ty; }
    // The direction of the bone's x axis in skeleton space, degrees counter-clockwise.
    float getWorldRotation() const;

private:
    friend class Skeleton;
    const BoneData* data_;
    int parent_;
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    AffineTransform world_;
};

class Slot {
public:
    Slot(const SlotData& data, int bone) : data_(&data), bone_(bone), color_(data.color) {}
    const SlotData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    int getBoneIndex() const { return bone_; }
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }
    // The attachment shown, null when none (or when the skins lack the name).
    const RegionAttachment* getAttachment() const { return attachment_; }
    // The name asked for; kept across skin changes even while no skin has it.
    const std::string& getAttachmentName() const { return attachmentName_; }

private:
    friend class Skeleton;
    const SlotData* data_;
    int bone_;
    Color4F color_;
    std::string attachmentName_;
    const RegionAttachment* attachment_ = nullptr;
};

class Skeleton {
public:
    // Holds the data, which must pass SkeletonData::check; starts in the setup pose with the
    // default skin.
    explicit Skeleton(SkeletonData* data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    SkeletonData* getData() const { return data_.get(); }
    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    void setToSetupPose();
    void setBonesToSetupPose();
    // Colours and setup attachments.
    void setSlotsToSetupPose();

    // The skin of that name from the data; false (nothing changed) when there is none. An empty
    // name returns to the default skin alone. Slots keep their attachment names, now looked up in
    // the new skin first and then in the default skin.
    bool setSkin(const std::string& name);
    // A skin of the caller's, which must outlive its use here; null: the default skin alone.
    void setSkin(const Skin* skin);
    const Skin* getSkin() const { return skin_; }
    // Shows the attachment of that name in the slot (an empty name hides the slot). False when
    // there is no such slot, or no skin has that attachment for it (the slot is then unchanged).
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // Looks the attachment up in the current skin, then the default skin.
    const RegionAttachment* getAttachment(int slotIndex, const std::string& name) const;
    // Sets the slot's attachment by name without checking (animation keys); unknown names hide it.
    void showAttachment(Slot& slot, const std::string& name);

    // Bone world transforms from the local poses, parents first.
    void updateWorldTransform();

    // The corners of the slot's attachment in skeleton space (quad order: bottom-left,
    // bottom-right, top-left, top-right); false when it shows nothing. Needs world transforms.
    bool attachmentCorners(const Slot& slot, Vec2 out[4]) const;
    // The box around every shown attachment; an empty rectangle at the origin when none.
    Rect getBounds() const;

private:
    RefPtr<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

}  // namespace engine
