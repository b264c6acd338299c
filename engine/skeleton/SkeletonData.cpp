/*
 * Builds, searches, checks and binds the shared description of a skeleton, and converts its hex
 * colours. Parts refer to each other by list position, so the add calls return indices and check
 * proves those indices and the key times valid before a skeleton is built on them. Lookups are
 * linear scans by name that return the first match. Skins, their entries and animations are stored
 * in vectors, so a reference or pointer to one holds only until another is added to the same list.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

RegionAttachment& Skin::setAttachment(int slotIndex, const RegionAttachment& attachment) {
    for (Entry& e : entries_) {
        if (e.slot == slotIndex && e.attachment.name == attachment.name) {
            // Replacing in place keeps the entry's address, so a pointer already handed out now
            // shows the new attachment.
            e.attachment = attachment;
            return e.attachment;
        }
    }
    entries_.push_back({slotIndex, attachment});
    return entries_.back().attachment;
}

const RegionAttachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    for (const Entry& e : entries_) {
        if (e.slot == slotIndex && e.attachment.name == name) return &e.attachment;
    }
    return nullptr;
}

// Looks only at the last key of each timeline, which is the latest one only while keys are in time
// order, as check demands. A clip without keys gives 0.
float SkeletonClip::lastKeyTime() const {
    float last = 0;
    for (const BoneTimelines& b : bones) {
        if (!b.rotate.empty()) last = std::max(last, b.rotate.back().time);
        if (!b.translate.empty()) last = std::max(last, b.translate.back().time);
        if (!b.scale.empty()) last = std::max(last, b.scale.back().time);
    }
    for (const SlotTimelines& s : slots) {
        if (!s.color.empty()) last = std::max(last, s.color.back().time);
        if (!s.attachment.empty()) last = std::max(last, s.attachment.back().time);
    }
    if (!events.empty()) last = std::max(last, events.back().time);
    return last;
}

int SkeletonData::addBone(const BoneData& bone) {
    bones_.push_back(bone);
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::addSlot(const SlotData& slot) {
    slots_.push_back(slot);
    return static_cast<int>(slots_.size()) - 1;
}

int SkeletonData::addEvent(const EventData& event) {
    events_.push_back(event);
    return static_cast<int>(events_.size()) - 1;
}

Skin& SkeletonData::addSkin(const std::string& name) {
    for (Skin& s : skins_) {
        // An existing skin comes back with its entries, so repeated calls for one name add to the
        // same skin.
        if (s.getName() == name) return s;
    }
    skins_.emplace_back(name);
    return skins_.back();
}

SkeletonClip& SkeletonData::addAnimation(const SkeletonClip& animation) {
    for (SkeletonClip& a : animations_) {
        if (a.name == animation.name) {
            // The old clip is overwritten where it stands: its index and address stay, but
            // pointers to its keys don't survive.
            a = animation;
            return a;
        }
    }
    animations_.push_back(animation);
    return animations_.back();
}

int SkeletonData::findBoneIndex(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::findEventIndex(const std::string& name) const {
    for (size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const Skin& s : skins_) {
        if (s.getName() == name) return &s;
    }
    return nullptr;
}

const SkeletonClip* SkeletonData::findAnimation(const std::string& name) const {
    for (const SkeletonClip& a : animations_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    int i = findEventIndex(name);
    return i < 0 ? nullptr : &events_[i];
}

namespace {

template <class Key>
bool keysInOrder(const std::vector<Key>& keys) {
    // Starting from 0 also refuses a negative first key. Equal times pass: 0, 0.5, 0.5 is in
    // order, while 0.5, 0.2 is not.
    float previous = 0;
    for (const Key& k : keys) {
        // Written as a negated comparison so that a NaN time fails too.
        if (!(k.time >= previous)) return false;
        previous = k.time;
    }
    return true;
}

}  // namespace

// Stops at the first fault and names it. Bones are tested first, then the slots that use them,
// then the skins and clips that use both.
bool SkeletonData::check(std::string* error) const {
    auto fail = [error](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    const int bones = static_cast<int>(bones_.size()), slots = static_cast<int>(slots_.size());
    const int events = static_cast<int>(events_.size());
    for (int i = 0; i < bones; ++i) {
        // Bone 0 can only be a root, and bone 3 may have parent -1, 0, 1 or 2. This rules out
        // cycles and lets one pass in list order compute each parent before its children.
        if (bones_[i].parent < -1 || bones_[i].parent >= i)
            return fail("bone \"" + bones_[i].name + "\": the parent is not an earlier bone");
    }
    for (const SlotData& s : slots_) {
        if (s.bone < 0 || s.bone >= bones) return fail("slot \"" + s.name + "\": no such bone");
    }
    for (const Skin& skin : skins_) {
        for (const Skin::Entry& e : skin.getEntries()) {
            if (e.slot < 0 || e.slot >= slots) return fail("skin \"" + skin.getName() + "\": no such slot");
        }
    }
    for (const SkeletonClip& a : animations_) {
        const std::string where = "animation \"" + a.name + "\": ";
        for (const BoneTimelines& t : a.bones) {
            if (t.bone < 0 || t.bone >= bones) return fail(where + "no such bone");
            if (!keysInOrder(t.rotate) || !keysInOrder(t.translate) || !keysInOrder(t.scale))
                return fail(where + "key times go backwards");
        }
        for (const SlotTimelines& t : a.slots) {
            if (t.slot < 0 || t.slot >= slots) return fail(where + "no such slot");
            if (!keysInOrder(t.color) || !keysInOrder(t.attachment)) return fail(where + "key times go backwards");
        }
        for (const EventKey& k : a.events) {
            if (k.event < 0 || k.event >= events) return fail(where + "no such event");
        }
        if (!keysInOrder(a.events)) return fail(where + "event times go backwards");
        // NaN is refused as well. A duration shorter than the last key is not a fault here;
        // lastKeyTime gives the value to compare with.
        if (!(a.duration >= 0)) return fail(where + "negative duration");
    }
    return true;
}

// Goes through every attachment even after a miss, so the rest are still bound, while error keeps
// the first missing name. A null atlas unbinds all regions, which returns false unless there are
// no attachments.
bool SkeletonData::bindRegions(TextureAtlas* atlas, std::string* error) {
    atlas_ = atlas;
    bool ok = true;
    for (Skin& skin : skins_) {
        for (Skin::Entry& e : skin.getEntries()) {
            RegionAttachment& a = e.attachment;
            // Also clears the region when the name is missing, so no attachment keeps pointing
            // into the atlas held before.
            a.region = atlas ? atlas->findRegion(a.regionName) : nullptr;
            if (!a.region && ok) {
                ok = false;
                if (error) *error = "region \"" + a.regionName + "\" is not in the atlas";
            }
        }
    }
    return ok;
}

bool parseHexColor(const std::string& text, Color4F& out) {
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 255 and stays so for six digits: "ff8000" gives 255, 128, 0, 255, where "80"
    // is 8 * 16 + 0 = 128.
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned byte = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char c = text[k];
            unsigned digit;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
            byte = byte * 16 + digit;
        }
        value[i / 2] = byte;
    }
    // Written only once every digit has been read, so malformed text leaves out unchanged.
    out = Color4F(value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f);
    return true;
}

std::string hexColorText(const Color4F& color) {
    auto byte = [](float f) {
        float clamped = std::clamp(f, 0.0f, 1.0f);
        // Rounding rather than cutting lets a colour read by parseHexColor come back as the same
        // bytes, even if 128 / 255 * 255 falls just under 128.
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    // Eight digits and the terminating zero; the clamp above keeps each channel to two digits.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return buffer;
}

}  // namespace engine
