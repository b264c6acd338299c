#pragma once
// Skeleton data: the shared, read-only description of one skeleton (bones, slots, skins with
// region attachments, events and animations). Loaded once (SkeletonJson) and shared by every node
// that shows the skeleton; reference counted. It can also be built from code and written out
// (SkeletonWriter).
//
// The JSON file (every member optional unless marked; numbers are floats; lengths and positions
// are multiplied by the scale given to the reader):
//   {
//     "skeleton": {"format": "qv-skeleton-1"},
//     "bones": [                          bones in order; a parent comes before its children
//       {"name": "root"},                 required name; no parent: the skeleton's root
//       {"name": "arm", "parent": "root", "length": 40, "x": 10, "y": 0,
//        "rotation": 0, "scaleX": 1, "scaleY": 1}
//     ],
//     "slots": [                          slots in drawing order (first drawn first)
//       {"name": "arm", "bone": "arm", "color": "ffffffff", "attachment": "arm"}
//     ],                                  name and bone required; color RRGGBBAA hex
//     "skins": {                          skin name -> slot name -> attachment name -> region
//       "default": {"arm": {"arm": {"region": "arm_pic", "x": 0, "y": 0, "rotation": 0,
//                                   "scaleX": 1, "scaleY": 1, "width": 64, "height": 32,
//                                   "color": "ffffffff"}}}
//     },                                  "region" defaults to the attachment name; width and
//                                         height default to the region's original size
//     "events": {"hit": {"int": 0, "float": 0, "string": ""}},
//     "animations": {
//       "walk": {
//         "duration": 1.0,                optional; at least the time of the last key
//         "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}],
//                           "translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}],
//                           "scale": [{"time": 0, "x": 1, "y": 1}]}},
//         "slots": {"arm": {"color": [{"time": 0, "color": "ffffff00"}],
//                           "attachment": [{"time": 0.2, "name": "arm_open"}]}},
//         "events": [{"time": 0.3, "name": "hit", "int": 2, "float": 0.5, "string": "x"}]
//       }
//     }
//   }
// Units: degrees counter-clockwise (y up), seconds. Rotate keys add to the bone's setup rotation,
// translate keys add to its setup position, scale keys multiply its setup scale. A key's curve
// ("linear", the default, or "stepped") shapes the way to the next key. Attachment keys switch
// at their time (a null or empty name hides the slot). Key times must not decrease. Event keys
// take the event's values where they give none.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/skeleton/TextureAtlas.h"

namespace engine {

struct BoneData {
    std::string name = {};
    int parent = -1;  // index of the parent bone; -1 for a root
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name = {};
    int bone = 0;
    Color4F color = Color4F();
    std::string attachment = {};  // the setup attachment; empty: none
};

// A picture from the atlas placed in its bone's space, centred on (x, y).
struct RegionAttachment {
    std::string name = {};
    std::string regionName = {};
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color = Color4F();
    // The atlas region it shows; null until bound to an atlas (data built from code).
    const AtlasRegion* region = nullptr;
    // The atlas that holds region when it is not the skeleton data's (attachments made at run
    // time from a picture of their own); it must outlive the attachment's use.
    TextureAtlas* atlas = nullptr;
    // Fixed corners in the bone's space (quad order); without them the corners follow from the
    // size, the region's trim, the position, the rotation and the scale.
    std::optional<std::array<Vec2, 4>> corners = std::nullopt;
};

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const { return name_; }
    // Adds or replaces the attachment of that name for the slot.
    RegionAttachment& setAttachment(int slotIndex, const RegionAttachment& attachment);
    const RegionAttachment* getAttachment(int slotIndex, const std::string& name) const;
    struct Entry {
        int slot;
        RegionAttachment attachment;
    };
    // In the order they were added.
    const std::vector<Entry>& getEntries() const { return entries_; }
    std::vector<Entry>& getEntries() { return entries_; }

private:
    std::string name_;
    std::vector<Entry> entries_;
};

struct EventData {
    std::string name = {};
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue = {};
};

enum class CurveType : uint8_t { Linear, Stepped };

struct RotateKey {
    float time = 0;
    float angle = 0;
    CurveType curve = CurveType::Linear;
};

struct PairKey {  // translate (x, y) or scale (x, y)
    float time = 0;
    float x = 0, y = 0;
    CurveType curve = CurveType::Linear;
};

struct ColorKey {
    float time = 0;
    Color4F color = Color4F();
    CurveType curve = CurveType::Linear;
};

struct AttachmentKey {
    float time = 0;
    std::string name = {};  // empty: no attachment
};

struct BoneTimelines {
    int bone = 0;
    std::vector<RotateKey> rotate = {};
    std::vector<PairKey> translate = {};
    std::vector<PairKey> scale = {};
};

struct SlotTimelines {
    int slot = 0;
    std::vector<ColorKey> color = {};
    std::vector<AttachmentKey> attachment = {};
};

struct EventKey {
    float time = 0;
    int event = 0;  // index into the skeleton's events
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue = {};
};

struct SkeletonClip {
    std::string name = {};
    float duration = 0;
    std::vector<BoneTimelines> bones = {};
    std::vector<SlotTimelines> slots = {};
    std::vector<EventKey> events = {};  // by time

    // The largest key time of every timeline and event (the duration it needs at least).
    float lastKeyTime() const;
};

class SkeletonData : public Ref {
public:
    SkeletonData() = default;

    // ---- building (indices are positions in the lists) ----
    // Each returns the new index; a bone's parent must already exist (see check()).
    int addBone(const BoneData& bone);
    int addSlot(const SlotData& slot);
    int addEvent(const EventData& event);
    // Returns the skin of that name, made when missing.
    Skin& addSkin(const std::string& name);
    // Adds an animation (replacing one of the same name) and returns it.
    SkeletonClip& addAnimation(const SkeletonClip& animation);

    // ---- lookup ----
    const std::vector<BoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const std::vector<Skin>& getSkins() const { return skins_; }
    const std::vector<EventData>& getEvents() const { return events_; }
    const std::vector<SkeletonClip>& getAnimations() const { return animations_; }
    // -1 when missing.
    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    int findEventIndex(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    const Skin* getDefaultSkin() const { return findSkin("default"); }
    const SkeletonClip* findAnimation(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;

    // Whether every index points at an earlier bone, an existing bone, slot or event, and key times
    // neither go back nor fall below 0. Data built from code is checked before it is written or
    // shown; data read from text always passes. False with the first fault in error.
    bool check(std::string* error) const;

    // The atlas the attachments show; held while the data lives.
    TextureAtlas* getAtlas() const { return atlas_.get(); }
    // Binds every attachment to its region in the atlas. False (with the first missing region
    // named in error) when a region is missing; the attachments found stay bound.
    bool bindRegions(TextureAtlas* atlas, std::string* error);

private:
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<EventData> events_;
    std::vector<SkeletonClip> animations_;
    RefPtr<TextureAtlas> atlas_;
};

// RRGGBBAA or RRGGBB (opaque) hex text; false when malformed.
bool parseHexColor(const std::string& text, Color4F& out);
std::string hexColorText(const Color4F& color);

}  // namespace engine
