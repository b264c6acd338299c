/*
 * Holds the pose of a skeleton: updateWorldTransform() turns the bones' local values into world
 * transforms, and attachment corners and bounds are worked out from those. After a change to local
 * values it has to run before corners or bounds are read, or they show the earlier pose. Slots
 * keep an attachment both by name and as a resolved pointer; showAttachment() sets the two
 * together.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// translate(x, y) * rotate(degrees) * scale(sx, sy)
AffineTransform localTransform(float x, float y, float degrees, float sx, float sy) {
    float r = degrees * kDegreesToRadians;
    float c = std::cos(r), s = std::sin(r);
    AffineTransform t;
    t.a = c * sx;
    t.b = s * sx;
    t.c = -s * sy;
    t.d = c * sy;
    t.tx = x;
    t.ty = y;
    return t;
}

}  // namespace

void Bone::setToSetupPose() {
    x_ = data_->x;
    y_ = data_->y;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
}

// The direction of the bone's x axis, from -180 to 180 degrees; a negative x scale therefore shows
// as a half turn.
float Bone::getWorldRotation() const { return std::atan2(world_.b, world_.a) / kDegreesToRadians; }

Skeleton::Skeleton(SkeletonData* data) : data_(data) {
    if (!data) return;
    bones_.reserve(data->getBones().size());
    for (const BoneData& b : data->getBones()) bones_.emplace_back(b, b.parent);
    slots_.reserve(data->getSlots().size());
    for (const SlotData& s : data->getSlots()) slots_.emplace_back(s, s.bone);
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    for (Bone& b : bones_) {
        if (b.getName() == name) return &b;
    }
    return nullptr;
}

Slot* Skeleton::findSlot(const std::string& name) {
    for (Slot& s : slots_) {
        if (s.getName() == name) return &s;
    }
    return nullptr;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& b : bones_) b.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color_ = s.data_->color;
        showAttachment(s, s.data_->attachment);
    }
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        setSkin(static_cast<const Skin*>(nullptr));
        return true;
    }
    const Skin* skin = data_ ? data_->findSkin(name) : nullptr;
    // An unknown name leaves the present skin in place.
    if (!skin) return false;
    setSkin(skin);
    return true;
}

void Skeleton::setSkin(const Skin* skin) {
    skin_ = skin;
    // Each slot looks its kept name up again, so a name that found nothing in one skin can show
    // once another skin has it.
    for (Slot& s : slots_) showAttachment(s, s.attachmentName_);
}

const RegionAttachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (name.empty() || !data_) return nullptr;
    if (skin_) {
        if (const RegionAttachment* a = skin_->getAttachment(slotIndex, name)) return a;
    }
    // A skin needs only the attachments that differ; what it lacks comes from the default skin.
    if (const Skin* fallback = data_->getDefaultSkin()) return fallback->getAttachment(slotIndex, name);
    return nullptr;
}

void Skeleton::showAttachment(Slot& slot, const std::string& name) {
    slot.attachmentName_ = name;
    // The index is the slot's place in slots_, so the slot must be an element of that list and not
    // a copy. The name is kept even when the lookup gives null.
    slot.attachment_ = getAttachment(static_cast<int>(&slot - slots_.data()), name);
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    // A name that leads to nothing is refused before the slot changes; an empty name passes and
    // hides the attachment.
    if (!attachmentName.empty() && !getAttachment(static_cast<int>(slot - slots_.data()), attachmentName)) return false;
    showAttachment(*slot, attachmentName);
    return true;
}

void Skeleton::updateWorldTransform() {
    // Parents must come before their children in bones_, since a child reads the parent's world
    // transform computed in this same pass. With a root parent at x 10 turned by 90 degrees, a
    // child at local (5, 0) lands at (10, 5).
    for (Bone& b : bones_) {
        AffineTransform local = localTransform(b.x_, b.y_, b.rotation_, b.scaleX_, b.scaleY_);
        b.world_ = b.parent_ >= 0 ? bones_[b.parent_].world_ * local : local;
    }
}

namespace {

// The packed picture's corners inside the original one, in attachment units, before the
// attachment's own transform (quad order).
void packedCorners(const RegionAttachment& a, Vec2 out[4]) {
    float left = -a.width / 2, bottom = -a.height / 2, right = -left, top = -bottom;
    if (const AtlasRegion* r = a.region; r && r->originalWidth > 0 && r->originalHeight > 0) {
        // Converts original pixels to attachment units. With width 100 and originalWidth 50, sx is
        // 2; offsetX 5 and a packed width of 40 then give left -50 + 10 = -40 and right -40 + 80 =
        // 40.
        float sx = a.width / static_cast<float>(r->originalWidth);
        float sy = a.height / static_cast<float>(r->originalHeight);
        left += static_cast<float>(r->offsetX) * sx;
        bottom += static_cast<float>(r->offsetY) * sy;
        right = left + static_cast<float>(r->width) * sx;
        top = bottom + static_cast<float>(r->height) * sy;
    }
    out[0] = Vec2(left, bottom);
    out[1] = Vec2(right, bottom);
    out[2] = Vec2(left, top);
    out[3] = Vec2(right, top);
}

// Maps the attachment's corners through t (the bone's world transform, or none).
void transformedCorners(const RegionAttachment& a, const AffineTransform* bone, Vec2 out[4]) {
    if (a.corners) {
        for (int k = 0; k < 4; ++k) {
            // Stored corners go through the bone alone; the attachment's position, rotation and
            // scale are not applied to them.
            const Vec2& p = (*a.corners)[static_cast<size_t>(k)];
            out[k] = bone ? bone->apply(p) : p;
        }
        return;
    }
    packedCorners(a, out);
    AffineTransform local = localTransform(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
    AffineTransform t = bone ? *bone * local : local;
    for (int k = 0; k < 4; ++k) out[k] = t.apply(out[k]);
}

}  // namespace

// With no bone given, the corners stay in the local space of the bone that carries the attachment.
void attachmentLocalCorners(const RegionAttachment& a, Vec2 out[4]) { transformedCorners(a, nullptr, out); }

bool Skeleton::attachmentCorners(const Slot& slot, Vec2 out[4]) const {
    const RegionAttachment* a = slot.attachment_;
    if (!a) return false;
    transformedCorners(*a, &bones_[slot.bone_].world_, out);
    return true;
}

Rect Skeleton::getBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Slot& s : slots_) {
        Vec2 corners[4];
        if (!attachmentCorners(s, corners)) continue;
        for (const Vec2& p : corners) {
            // The first corner sets all four limits, so the origin does not stretch the box. With
            // no attachment shown, the result is an empty rectangle at 0, 0.
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
