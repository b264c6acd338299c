/*
 * Turns skeleton JSON text into a SkeletonData that is either complete or not returned at all.
 * readText() tests the scale, parses the text and hands the root node to a Reader, which fills the
 * data section by section and turns names into indices as it goes. The filled data must then pass
 * its own check and, when an atlas is given, be bound to it before it moves into the result.
 * Helpers return false on a fault and callers pass that straight up, so the message recorded at
 * the deepest point is the one reported. readFile() adds file lookup and logging, and
 * loadSkeletonData() adds loading the atlas.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"

namespace engine {

namespace {

// Walks the document; the first fault is kept with the place where it was found.
class Reader {
public:
    // Only references and a raw pointer are held, so the data and the atlas must outlive the
    // reader. The data is filled in place and may be half-built after a failure; the caller has to
    // drop it then.
    Reader(SkeletonData& data, float scale, const TextureAtlas* atlas) : data_(data), scale_(scale), atlas_(atlas) {}

    bool read(const JsonNode& root);
    const std::string& error() const { return error_; }

private:
    // Returning false lets callers record a fault and leave in one statement. A message already
    // stored is not replaced, so an outer caller cannot hide the more exact inner one.
    bool fail(const std::string& where, const std::string& what) {
        if (error_.empty()) error_ = where + ": " + what;
        return false;
    }

    // A number member (fallback when missing); false when present but not a finite number.
    bool number(const JsonNode& object, const char* name, float fallback, float& out, const std::string& where) {
        const JsonNode* value = object.find(name);
        if (!value || value->isNull()) {
            out = fallback;
            return true;
        }
        if (!value->isNumber()) return fail(where, std::string("\"") + name + "\" is not a number");
        out = static_cast<float>(value->number());
        // Tested after narrowing, because a value such as 1e300 is finite as a double but does not
        // fit in a float.
        if (!std::isfinite(out)) return fail(where, std::string("\"") + name + "\" is out of range");
        return true;
    }

    // An integer member, with missing and null giving the fallback as in number(). JSON has one
    // number type, so 3.0 is accepted as 3 while 3.5 is refused.
    bool integer(const JsonNode& object, const char* name, int fallback, int& out, const std::string& where) {
        const JsonNode* value = object.find(name);
        if (!value || value->isNull()) {
            out = fallback;
            return true;
        }
        double d = value->number();
        if (!value->isNumber() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            return fail(where, std::string("\"") + name + "\" is not an integer");
        // The range test has to come before this cast: converting a double outside int's range is
        // undefined behaviour.
        out = static_cast<int>(d);
        return true;
    }

    // A string member; a missing or null member gives fallback.
    bool text(const JsonNode& object, const char* name, const std::string& fallback, std::string& out,
              const std::string& where) {
        const JsonNode* value = object.find(name);
        if (!value || value->isNull()) {
            out = fallback;
            return true;
        }
        if (!value->isString()) return fail(where, std::string("\"") + name + "\" is not a string");
        out = value->text();
        return true;
    }

    // The name of the index-th bone or slot: an object with a non-empty "name" not taken yet.
    // `where` starts as "<kind> <index>" and names the entry once its name is known.
    template <typename Taken>
    bool entryName(const JsonNode& entry, const char* kind, size_t index, Taken taken, std::string& name,
                   std::string& where) {
        where = std::string(kind) + " " + std::to_string(index);
        if (!entry.isObject()) return fail(where, "not an object");
        if (!text(entry, "name", "", name, where)) return false;
        if (name.empty()) return fail(where, "no name");
        where = std::string(kind) + " \"" + name + "\"";
        // Bones and slots are referred to by name in the rest of the document, so a second entry
        // with the same name would make those references ambiguous.
        if (taken(name)) return fail(where, "defined twice");
        return true;
    }

    // A colour member. Missing, null and empty text all give a default-constructed Color4F, which
    // is also the value the writer leaves out.
    bool color(const JsonNode& object, const char* name, Color4F& out, const std::string& where) {
        std::string hex;
        if (!text(object, name, "", hex, where)) return false;
        if (hex.empty()) {
            out = Color4F();
            return true;
        }
        if (!parseHexColor(hex, out)) return fail(where, "\"" + hex + "\" is not an RRGGBBAA colour");
        return true;
    }

    // The key's curve. A key without one is linear, and an unknown name is a fault instead of
    // falling back to linear.
    bool curve(const JsonNode& key, CurveType& out, const std::string& where) {
        std::string name;
        if (!text(key, "curve", "linear", name, where)) return false;
        if (name == "linear") {
            out = CurveType::Linear;
        } else if (name == "stepped") {
            out = CurveType::Stepped;
        } else {
            return fail(where, "unknown curve \"" + name + "\"");
        }
        return true;
    }

    // The key's time: present, not negative and not before the previous key's.
    bool keyTime(const JsonNode& key, float previous, float& out, const std::string& where) {
        if (!key.isObject()) return fail(where, "a key is not an object");
        if (!key.find("time")) {
            out = 0;
        } else if (!number(key, "time", 0, out, where)) {
            return false;
        }
        if (out < 0) return fail(where, "negative time");
        // Equal times pass: after a key at 0.5, another at 0.5 is accepted and one at 0.4 is
        // refused. Callers start previous at 0 for each timeline and update it after each key.
        if (out < previous) return fail(where, "key times go backwards");
        return true;
    }

    bool readBones(const JsonNode& bones);
    bool readSlots(const JsonNode& slots);
    bool readSkins(const JsonNode& skins);
    bool readAttachment(const JsonNode& value, const std::string& name, RegionAttachment& out,
                        const std::string& where);
    bool readEvents(const JsonNode& events);
    bool readAnimation(const JsonNode& value, SkeletonClip& out, const std::string& where);
    bool readBoneTimelines(const JsonNode& value, BoneTimelines& out, const std::string& where);
    bool readSlotTimelines(const JsonNode& value, SlotTimelines& out, const std::string& where);
    bool readPairKeys(const JsonNode& keys, float fallback, float factor, std::vector<PairKey>& out,
                      const std::string& where);

    SkeletonData& data_;
    float scale_;
    const TextureAtlas* atlas_;
    std::string error_;
};

// The sections are read in dependency order: slots name bones, skins name slots, and animations
// name bones, slots and events. Each is found by member name, so their order in the text does not
// matter, but moving these calls would make valid names fail their lookup. A missing or null
// section is skipped.
bool Reader::read(const JsonNode& root) {
    if (!root.isObject()) return fail("skeleton", "the document is not an object");
    const JsonNode* bones = root.find("bones");
    if (bones && !bones->isNull() && !readBones(*bones)) return false;
    const JsonNode* slots = root.find("slots");
    if (slots && !slots->isNull() && !readSlots(*slots)) return false;
    const JsonNode* skins = root.find("skins");
    if (skins && !skins->isNull() && !readSkins(*skins)) return false;
    const JsonNode* events = root.find("events");
    if (events && !events->isNull() && !readEvents(*events)) return false;
    const JsonNode* animations = root.find("animations");
    if (animations && !animations->isNull()) {
        if (!animations->isObject()) return fail("animations", "not an object");
        for (size_t i = 0; i < animations->size(); ++i) {
            // The clip is built locally and added once it has been read in full, so the duplicate
            // test below sees only the clips before it.
            SkeletonClip animation;
            animation.name = animations->nameAt(i);
            std::string where = "animation \"" + animation.name + "\"";
            if (data_.findAnimation(animation.name)) return fail(where, "defined twice");
            if (!readAnimation(animations->at(i), animation, where)) return false;
            data_.addAnimation(animation);
        }
    }
    return true;
}

// Bones are added one at a time in array order, and that order gives the indices used by parents,
// slots and timelines.
bool Reader::readBones(const JsonNode& bones) {
    if (!bones.isArray()) return fail("bones", "not an array");
    for (size_t i = 0; i < bones.size(); ++i) {
        const JsonNode& b = bones.at(i);
        BoneData bone;
        std::string where;
        if (!entryName(
                b, "bone", i, [&](const std::string& n) { return data_.findBoneIndex(n) >= 0; }, bone.name, where))
            return false;
        std::string parent;
        if (!text(b, "parent", "", parent, where)) return false;
        if (!parent.empty()) {
            // The bone being read is not in the data yet, so the lookup finds only earlier ones. A
            // parent's index is therefore below its child's, which rules out cycles and a bone
            // being its own parent. Without a "parent" member, the field keeps its initial value
            // from BoneData.
            bone.parent = data_.findBoneIndex(parent);
            if (bone.parent < 0) return fail(where, "parent \"" + parent + "\" is not an earlier bone");
        }
        if (!number(b, "length", 0, bone.length, where) || !number(b, "x", 0, bone.x, where) ||
            !number(b, "y", 0, bone.y, where) || !number(b, "rotation", 0, bone.rotation, where) ||
            !number(b, "scaleX", 1, bone.scaleX, where) || !number(b, "scaleY", 1, bone.scaleY, where))
            return false;
        // Only distances are scaled; rotation and the scale factors have no length unit. With a
        // scale of 0.5, a length of 50 becomes 25 and a rotation of 90 stays 90.
        bone.length *= scale_;
        bone.x *= scale_;
        bone.y *= scale_;
        data_.addBone(bone);
    }
    return true;
}

bool Reader::readSlots(const JsonNode& slots) {
    if (!slots.isArray()) return fail("slots", "not an array");
    for (size_t i = 0; i < slots.size(); ++i) {
        const JsonNode& s = slots.at(i);
        SlotData slot;
        std::string where;
        if (!entryName(
                s, "slot", i, [&](const std::string& n) { return data_.findSlotIndex(n) >= 0; }, slot.name, where))
            return false;
        std::string bone;
        if (!text(s, "bone", "", bone, where)) return false;
        // The bone is required. A missing member reads as an empty name, which no bone can have
        // since entryName() refuses it, so the lookup fails and is reported here.
        slot.bone = data_.findBoneIndex(bone);
        if (slot.bone < 0) return fail(where, "bone \"" + bone + "\" does not exist");
        // The attachment name is stored without a lookup, because the skins that define
        // attachments are read after the slots.
        if (!color(s, "color", slot.color, where) || !text(s, "attachment", "", slot.attachment, where)) return false;
        data_.addSlot(slot);
    }
    return true;
}

// Skins nest three levels of objects: skin name, slot name, attachment name. The slot name is
// resolved to an index once and shared by the attachments under it.
bool Reader::readSkins(const JsonNode& skins) {
    if (!skins.isObject()) return fail("skins", "not an object");
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string skinName(skins.nameAt(i));
        std::string where = "skin \"" + skinName + "\"";
        if (data_.findSkin(skinName)) return fail(where, "defined twice");
        const JsonNode& slots = skins.at(i);
        if (!slots.isObject()) return fail(where, "not an object");
        // The skin joins the data before its attachments are read, so a fault further down leaves
        // it partly filled. That is harmless only because readText() drops the data on failure.
        // The duplicate test must stay above this call, or a skin would find itself.
        Skin& skin = data_.addSkin(skinName);
        for (size_t k = 0; k < slots.size(); ++k) {
            const std::string slotName(slots.nameAt(k));
            int slot = data_.findSlotIndex(slotName);
            std::string slotWhere = where + " slot \"" + slotName + "\"";
            if (slot < 0) return fail(slotWhere, "no such slot");
            const JsonNode& attachments = slots.at(k);
            if (!attachments.isObject()) return fail(slotWhere, "not an object");
            for (size_t n = 0; n < attachments.size(); ++n) {
                RegionAttachment attachment;
                const std::string name(attachments.nameAt(n));
                if (!readAttachment(attachments.at(n), name, attachment, slotWhere + " attachment \"" + name + "\""))
                    return false;
                skin.setAttachment(slot, attachment);
            }
        }
    }
    return true;
}

// Fills one region attachment. Positions and sizes are scaled at the very end, after the defaults
// are settled, so that a size taken from the atlas is scaled just like one given in the text.
bool Reader::readAttachment(const JsonNode& value, const std::string& name, RegionAttachment& out,
                            const std::string& where) {
    if (!value.isObject()) return fail(where, "not an object");
    std::string type;
    if (!text(value, "type", "region", type, where)) return false;
    if (type != "region") return fail(where, "unsupported type \"" + type + "\"");
    out.name = name;
    // The region is named after the attachment unless the text says otherwise; the writer relies
    // on this when it omits "region".
    if (!text(value, "region", name, out.regionName, where)) return false;
    // A size of -1 stands for "not given" until the defaults are filled in below. Zero cannot
    // serve for that, since it is a size the text may give.
    if (!number(value, "x", 0, out.x, where) || !number(value, "y", 0, out.y, where) ||
        !number(value, "rotation", 0, out.rotation, where) || !number(value, "scaleX", 1, out.scaleX, where) ||
        !number(value, "scaleY", 1, out.scaleY, where) || !number(value, "width", -1, out.width, where) ||
        !number(value, "height", -1, out.height, where) || !color(value, "color", out.color, where))
        return false;
    // Looking the member up again tells a negative size in the text from the -1 that marks a
    // missing one.
    if ((value.find("width") && out.width < 0) || (value.find("height") && out.height < 0))
        return fail(where, "negative size");
    // With an atlas, an unknown region is a fault. Without one, the region stays unset and a size
    // missing from the text becomes 0 below.
    if (atlas_) {
        out.region = atlas_->findRegion(out.regionName);
        if (!out.region) return fail(where, "region \"" + out.regionName + "\" is not in the atlas");
    }
    // The size defaults to the region's original size.
    if (out.width < 0) out.width = out.region ? static_cast<float>(out.region->originalWidth) : 0;
    if (out.height < 0) out.height = out.region ? static_cast<float>(out.region->originalHeight) : 0;
    out.x *= scale_;
    out.y *= scale_;
    out.width *= scale_;
    out.height *= scale_;
    return true;
}

// Reads the event definitions. Their int, float and string values serve as defaults for the event
// keys of the animations, so they must be in place before any animation is read.
bool Reader::readEvents(const JsonNode& events) {
    if (!events.isObject()) return fail("events", "not an object");
    for (size_t i = 0; i < events.size(); ++i) {
        EventData event;
        event.name = events.nameAt(i);
        std::string where = "event \"" + event.name + "\"";
        if (data_.findEventIndex(event.name) >= 0) return fail(where, "defined twice");
        const JsonNode& e = events.at(i);
        if (!e.isObject()) return fail(where, "not an object");
        if (!integer(e, "int", 0, event.intValue, where) || !number(e, "float", 0, event.floatValue, where) ||
            !text(e, "string", "", event.stringValue, where))
            return false;
        data_.addEvent(event);
    }
    return true;
}

// Reads one clip into out, with bones, slots and events resolved to indices. The three groups are
// optional, and the duration is settled last because it depends on the keys read.
bool Reader::readAnimation(const JsonNode& value, SkeletonClip& out, const std::string& where) {
    if (!value.isObject()) return fail(where, "not an object");
    float duration = 0;
    if (!number(value, "duration", 0, duration, where)) return false;
    if (duration < 0) return fail(where, "negative duration");
    if (const JsonNode* bones = value.find("bones"); bones && !bones->isNull()) {
        if (!bones->isObject()) return fail(where, "\"bones\" is not an object");
        for (size_t i = 0; i < bones->size(); ++i) {
            BoneTimelines timelines;
            const std::string boneName(bones->nameAt(i));
            std::string boneWhere = where + " bone \"" + boneName + "\"";
            timelines.bone = data_.findBoneIndex(boneName);
            if (timelines.bone < 0) return fail(boneWhere, "no such bone");
            if (!readBoneTimelines(bones->at(i), timelines, boneWhere)) return false;
            out.bones.push_back(std::move(timelines));
        }
    }
    if (const JsonNode* slots = value.find("slots"); slots && !slots->isNull()) {
        if (!slots->isObject()) return fail(where, "\"slots\" is not an object");
        for (size_t i = 0; i < slots->size(); ++i) {
            SlotTimelines timelines;
            const std::string slotName(slots->nameAt(i));
            std::string slotWhere = where + " slot \"" + slotName + "\"";
            timelines.slot = data_.findSlotIndex(slotName);
            if (timelines.slot < 0) return fail(slotWhere, "no such slot");
            if (!readSlotTimelines(slots->at(i), timelines, slotWhere)) return false;
            out.slots.push_back(std::move(timelines));
        }
    }
    if (const JsonNode* events = value.find("events"); events && !events->isNull()) {
        if (!events->isArray()) return fail(where, "\"events\" is not an array");
        // Event keys form a single list shared by all events, so their times must not go backwards
        // across the whole list, even between different events.
        float previous = 0;
        for (size_t i = 0; i < events->size(); ++i) {
            const JsonNode& e = events->at(i);
            std::string eventWhere = where + " event key " + std::to_string(i);
            EventKey key;
            if (!keyTime(e, previous, key.time, eventWhere)) return false;
            previous = key.time;
            std::string name;
            if (!text(e, "name", "", name, eventWhere)) return false;
            // A missing name reads as empty text and goes through the same lookup, so it is
            // reported as undefined unless an event with an empty name exists.
            key.event = data_.findEventIndex(name);
            if (key.event < 0) return fail(eventWhere, "event \"" + name + "\" is not defined");
            // A key overrides just the values it gives. If the event defines int 5 and float 0.5,
            // a key with only "int": 7 gets 7 and 0.5. The reference stays valid here because no
            // events are added while animations are read.
            const EventData& defaults = data_.getEvents()[key.event];
            if (!integer(e, "int", defaults.intValue, key.intValue, eventWhere) ||
                !number(e, "float", defaults.floatValue, key.floatValue, eventWhere) ||
                !text(e, "string", defaults.stringValue, key.stringValue, eventWhere))
                return false;
            out.events.push_back(std::move(key));
        }
    }
    // The stated duration can lengthen a clip but not cut it short. A duration of 1.0 with a last
    // key at 1.5 gives 1.5; with a last key at 0.8 it stays 1.0. A missing duration counts as 0,
    // so the keys decide.
    out.duration = std::max(duration, out.lastKeyTime());
    return true;
}

// Sorts the keys of one bone into its rotate, translate and scale lists. An unknown timeline name
// is a fault, so a misspelt one is not silently dropped.
bool Reader::readBoneTimelines(const JsonNode& value, BoneTimelines& out, const std::string& where) {
    if (!value.isObject()) return fail(where, "not an object");
    std::set<std::string> kinds;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string kind(value.nameAt(i));
        const JsonNode& keys = value.at(i);
        std::string keysWhere = where + " " + kind;
        if (!keys.isArray()) return fail(keysWhere, "not an array");
        // A timeline given twice would append its keys to the first one's, out of order.
        if (!kinds.insert(kind).second) return fail(keysWhere, "timeline given twice");
        if (kind == "rotate") {
            float previous = 0;
            for (size_t k = 0; k < keys.size(); ++k) {
                RotateKey key;
                if (!keyTime(keys.at(k), previous, key.time, keysWhere) ||
                    !number(keys.at(k), "angle", 0, key.angle, keysWhere) || !curve(keys.at(k), key.curve, keysWhere))
                    return false;
                previous = key.time;
                out.rotate.push_back(key);
            }
        } else if (kind == "translate") {
            // Translate keys are offsets, so a missing axis means 0 and the values take the
            // reader's scale.
            if (!readPairKeys(keys, 0, scale_, out.translate, keysWhere)) return false;
        } else if (kind == "scale") {
            // Scale keys are plain factors: a missing axis means 1 and the reader's scale must not
            // touch them.
            if (!readPairKeys(keys, 1, 1, out.scale, keysWhere)) return false;
        } else {
            return fail(keysWhere, "unknown bone timeline");
        }
    }
    return true;
}

// Shared by the two-axis timelines; the caller chooses the value of a missing axis and the
// multiplier. At a scale of 2, a translate key with only x 10 becomes (20, 0), while a scale key
// with only x 2 stays (2, 1). The multiplier also reaches the fallback, which the pairs in use, 0
// with any scale and 1 with 1, leave unchanged.
bool Reader::readPairKeys(const JsonNode& keys, float fallback, float factor, std::vector<PairKey>& out,
                          const std::string& where) {
    float previous = 0;
    for (size_t k = 0; k < keys.size(); ++k) {
        PairKey key;
        if (!keyTime(keys.at(k), previous, key.time, where) || !number(keys.at(k), "x", fallback, key.x, where) ||
            !number(keys.at(k), "y", fallback, key.y, where) || !curve(keys.at(k), key.curve, where))
            return false;
        previous = key.time;
        key.x *= factor;
        key.y *= factor;
        out.push_back(key);
    }
    return true;
}

// Sorts the keys of one slot into its colour and attachment lists. Time is read the same way for
// both, so it is handled before the kind is looked at.
bool Reader::readSlotTimelines(const JsonNode& value, SlotTimelines& out, const std::string& where) {
    if (!value.isObject()) return fail(where, "not an object");
    std::set<std::string> kinds;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string kind(value.nameAt(i));
        const JsonNode& keys = value.at(i);
        std::string keysWhere = where + " " + kind;
        if (!keys.isArray()) return fail(keysWhere, "not an array");
        // A timeline given twice would append its keys to the first one's, out of order.
        if (!kinds.insert(kind).second) return fail(keysWhere, "timeline given twice");
        // Order is tested within one timeline only, so each starts again from 0.
        float previous = 0;
        for (size_t k = 0; k < keys.size(); ++k) {
            const JsonNode& key = keys.at(k);
            float time = 0;
            if (!keyTime(key, previous, time, keysWhere)) return false;
            previous = time;
            if (kind == "color") {
                ColorKey c;
                c.time = time;
                if (!color(key, "color", c.color, keysWhere) || !curve(key, c.curve, keysWhere)) return false;
                out.color.push_back(c);
            } else if (kind == "attachment") {
                AttachmentKey a;
                a.time = time;
                // A missing or null name gives an empty attachment name; the writer puts null for
                // it. Attachment keys have no curve, and a "curve" member on one is not read.
                if (!text(key, "name", "", a.name, keysWhere)) return false;
                out.attachment.push_back(std::move(a));
            } else {
                return fail(keysWhere, "unknown slot timeline");
            }
        }
    }
    return true;
}

}  // namespace

// Each early return leaves result.data null with the reason in result.error. The data is moved
// into the result as the last step, so a caller can test the pointer alone.
SkeletonReadResult SkeletonJson::readText(const std::string& text, TextureAtlas* atlas) const {
    SkeletonReadResult result;
    // The scale is tested here since neither the constructor nor setScale() restricts it. Writing
    // !(scale_ > 0) instead of scale_ <= 0 also catches NaN, for which both comparisons are false;
    // isfinite() then catches infinity.
    if (!(scale_ > 0) || !std::isfinite(scale_)) {
        result.error = "the scale must be a positive number";
        return result;
    }
    JsonParseResult parsed = parseJson(text);
    if (!parsed.ok) {
        result.error = "bad JSON at byte " + std::to_string(parsed.errorOffset) + ": " + parsed.error;
        return result;
    }
    // Held in a RefPtr from the start, so a failed read releases the partly filled data on return.
    RefPtr<SkeletonData> data = makeRef<SkeletonData>();
    Reader reader(*data, scale_, atlas);
    if (!reader.read(parsed.root)) {
        result.error = reader.error();
        return result;
    }
    // What the reader accepts must pass the data's own check.
    if (!data->check(&result.error)) return result;
    // Every region was found while reading; this keeps the atlas with the data.
    if (atlas && !data->bindRegions(atlas, &result.error)) return result;
    result.data = std::move(data);
    return result;
}

SkeletonReadResult SkeletonJson::readFile(const std::string& path, TextureAtlas* atlas) const {
    SkeletonReadResult result;
    std::optional<std::string> text = FileUtils::getInstance().getContents(path);
    if (!text) {
        result.error = "cannot read " + path;
    } else {
        result = readText(*text, atlas);
    }
    // One place logs both kinds of failure, an unreadable file and refused content. readText()
    // itself does not log, so a caller using it directly has to report result.error.
    if (!result.data) QV_LOGE("SkeletonJson: %s: %s", path.c_str(), result.error.c_str());
    return result;
}

// Just the data is returned, so the reason for a failed skeleton read goes to the log and is lost
// to the caller. The atlas is loaded first, and without it the skeleton file is not opened.
RefPtr<SkeletonData> loadSkeletonData(const std::string& jsonPath, const std::string& atlasPath, float scale) {
    RefPtr<TextureAtlas> atlas = TextureAtlas::createFromFile(atlasPath);
    if (!atlas) return {};
    // The local atlas reference ends with this function; the data keeps the atlas alive through
    // the binding done in readText().
    return SkeletonJson(scale).readFile(jsonPath, atlas.get()).data;
}

}  // namespace engine
