/*
 * Writes skeleton data as JSON that SkeletonJson can read back, and an atlas as its text
 * description. The skeleton writer first runs the data's own check, then builds a tree of JsonNode
 * values and turns it into text in one go. Indices become names again, and members equal to the
 * reader's defaults are mostly left out, so the fallbacks here and in the reader must change
 * together. Values are written as stored, with any read scale already applied, so the text gives
 * the same lengths back when read at scale 1.
 */
#include "engine/skeleton/SkeletonWriter.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonWriter.h"

namespace engine {

namespace {

// The shortest decimal text that reads back to the same float.
JsonNode floatNode(float value) {
    // Tries one significant digit, then two, and stops at the first text that converts back
    // exactly: 0.1f stops at "0.1", while 1.0f / 3 needs eight digits, "0.33333334". Nine digits
    // are enough for any finite float, so the loop needs no failure case.
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return JsonNode::numberText(buffer);
}

// Leaves out a value equal to the fallback. The fallback must be the one the reader uses for that
// member: omitting a scale of 0 as if it were the default would bring it back as 1.
void addFloat(JsonNode& object, const char* name, float value, float fallback) {
    if (value != fallback) object.add(name, floatNode(value));
}

// Leaves out empty text, so it suits only members whose default in the reader is empty.
void addText(JsonNode& object, const char* name, const std::string& value) {
    if (!value.empty()) object.add(name, JsonNode::string(value));
}

void addColor(JsonNode& object, const char* name, const Color4F& color) {
    if (color != Color4F()) object.add(name, JsonNode::string(hexColorText(color)));
}

// Linear is what the reader assumes for a key without a curve, so only stepped is written.
void addCurve(JsonNode& key, CurveType curve) {
    if (curve == CurveType::Stepped) key.add("curve", JsonNode::string("stepped"));
}

// Counterpart of the reader's readPairKeys(); the fallback is 0 for translate and 1 for scale. A
// translate key of (20, 0) is written with x alone.
JsonNode pairKeys(const std::vector<PairKey>& keys, float fallback) {
    JsonNode list = JsonNode::array();
    for (const PairKey& k : keys) {
        JsonNode key = JsonNode::object();
        key.add("time", floatNode(k.time));
        addFloat(key, "x", k.x, fallback);
        addFloat(key, "y", k.y, fallback);
        addCurve(key, k.curve);
        list.append(std::move(key));
    }
    return list;
}

// Builds the node of one clip. Empty groups and empty timelines are left out, which the reader
// treats the same as having no keys.
JsonNode animationNode(const SkeletonData& data, const SkeletonClip& animation) {
    JsonNode out = JsonNode::object();
    // Written even when the last key ends the clip, because the duration may lie beyond it: with a
    // last key at 0.8 and a duration of 1.0, leaving it out would read back as 0.8.
    out.add("duration", floatNode(animation.duration));
    if (!animation.bones.empty()) {
        JsonNode bones = JsonNode::object();
        for (const BoneTimelines& b : animation.bones) {
            JsonNode timelines = JsonNode::object();
            if (!b.rotate.empty()) {
                JsonNode list = JsonNode::array();
                for (const RotateKey& k : b.rotate) {
                    JsonNode key = JsonNode::object();
                    key.add("time", floatNode(k.time));
                    key.add("angle", floatNode(k.angle));
                    addCurve(key, k.curve);
                    list.append(std::move(key));
                }
                timelines.add("rotate", std::move(list));
            }
            if (!b.translate.empty()) timelines.add("translate", pairKeys(b.translate, 0));
            if (!b.scale.empty()) timelines.add("scale", pairKeys(b.scale, 1));
            bones.add(data.getBones()[b.bone].name, std::move(timelines));
        }
        out.add("bones", std::move(bones));
    }
    if (!animation.slots.empty()) {
        JsonNode slots = JsonNode::object();
        for (const SlotTimelines& s : animation.slots) {
            JsonNode timelines = JsonNode::object();
            if (!s.color.empty()) {
                JsonNode list = JsonNode::array();
                for (const ColorKey& k : s.color) {
                    JsonNode key = JsonNode::object();
                    key.add("time", floatNode(k.time));
                    key.add("color", JsonNode::string(hexColorText(k.color)));
                    addCurve(key, k.curve);
                    list.append(std::move(key));
                }
                timelines.add("color", std::move(list));
            }
            if (!s.attachment.empty()) {
                JsonNode list = JsonNode::array();
                for (const AttachmentKey& k : s.attachment) {
                    JsonNode key = JsonNode::object();
                    key.add("time", floatNode(k.time));
                    // An empty name is written as null, which the reader's text() turns back into
                    // an empty string.
                    key.add("name", k.name.empty() ? JsonNode() : JsonNode::string(k.name));
                    list.append(std::move(key));
                }
                timelines.add("attachment", std::move(list));
            }
            slots.add(data.getSlots()[s.slot].name, std::move(timelines));
        }
        out.add("slots", std::move(slots));
    }
    if (!animation.events.empty()) {
        JsonNode list = JsonNode::array();
        for (const EventKey& k : animation.events) {
            const EventData& event = data.getEvents()[k.event];
            JsonNode key = JsonNode::object();
            key.add("time", floatNode(k.time));
            key.add("name", JsonNode::string(event.name));
            // Compared with the event's own values and not with zero, since those are what the
            // reader fills in. If the event has int 5, a key with 5 omits it and a key with 0 must
            // write the 0. For the same reason an empty string is written when the event's string
            // is not empty.
            if (k.intValue != event.intValue) key.add("int", JsonNode::integer(k.intValue));
            if (k.floatValue != event.floatValue) key.add("float", floatNode(k.floatValue));
            if (k.stringValue != event.stringValue) key.add("string", JsonNode::string(k.stringValue));
            list.append(std::move(key));
        }
        out.add("events", std::move(list));
    }
    return out;
}

}  // namespace

// Returns the JSON text, or an empty string, with the reason logged, when the data fails its
// check.
std::string writeSkeletonJson(const SkeletonData& data) {
    std::string fault;
    // The code below uses parent, bone, slot and event indices without range tests of its own, so
    // the check has to come first.
    if (!data.check(&fault)) {
        QV_LOGE("SkeletonWriter: %s", fault.c_str());
        return {};
    }
    JsonNode root = JsonNode::object();
    JsonNode header = JsonNode::object();
    header.add("format", JsonNode::string("qv-skeleton-1"));
    root.add("skeleton", std::move(header));

    JsonNode bones = JsonNode::array();
    // Stored order is kept, because the reader accepts a parent only if it comes earlier in the
    // array.
    for (const BoneData& b : data.getBones()) {
        JsonNode bone = JsonNode::object();
        bone.add("name", JsonNode::string(b.name));
        if (b.parent >= 0) bone.add("parent", JsonNode::string(data.getBones()[b.parent].name));
        addFloat(bone, "length", b.length, 0);
        addFloat(bone, "x", b.x, 0);
        addFloat(bone, "y", b.y, 0);
        addFloat(bone, "rotation", b.rotation, 0);
        addFloat(bone, "scaleX", b.scaleX, 1);
        addFloat(bone, "scaleY", b.scaleY, 1);
        bones.append(std::move(bone));
    }
    root.add("bones", std::move(bones));

    JsonNode slots = JsonNode::array();
    for (const SlotData& s : data.getSlots()) {
        JsonNode slot = JsonNode::object();
        slot.add("name", JsonNode::string(s.name));
        slot.add("bone", JsonNode::string(data.getBones()[s.bone].name));
        addColor(slot, "color", s.color);
        addText(slot, "attachment", s.attachment);
        slots.append(std::move(slot));
    }
    root.add("slots", std::move(slots));

    JsonNode skins = JsonNode::object();
    for (const Skin& skin : data.getSkins()) {
        JsonNode bySlot = JsonNode::object();
        for (const Skin::Entry& e : skin.getEntries()) {
            const std::string& slotName = data.getSlots()[e.slot].name;
            const RegionAttachment& a = e.attachment;
            JsonNode attachment = JsonNode::object();
            // The reader takes the attachment's name as the region when this member is missing.
            if (a.regionName != a.name) attachment.add("region", JsonNode::string(a.regionName));
            addFloat(attachment, "x", a.x, 0);
            addFloat(attachment, "y", a.y, 0);
            addFloat(attachment, "rotation", a.rotation, 0);
            addFloat(attachment, "scaleX", a.scaleX, 1);
            addFloat(attachment, "scaleY", a.scaleY, 1);
            // Sizes are written even when they equal the atlas size. The reader would otherwise
            // take a missing size from the region, or use 0 without an atlas.
            attachment.add("width", floatNode(a.width));
            attachment.add("height", floatNode(a.height));
            addColor(attachment, "color", a.color);
            // Entries of one slot are gathered under one member.
            JsonNode* slotNode = nullptr;
            // A slot may have several attachments in a skin, and adding its name once per entry
            // would repeat the member. The pointer found here is used at once, before bySlot can
            // grow again.
            for (size_t i = 0; i < bySlot.size(); ++i) {
                if (bySlot.nameAt(i) == slotName) slotNode = &bySlot.mutableAt(i);
            }
            if (!slotNode) slotNode = &bySlot.add(slotName, JsonNode::object());
            slotNode->add(a.name, std::move(attachment));
        }
        skins.add(skin.getName(), std::move(bySlot));
    }
    root.add("skins", std::move(skins));

    if (!data.getEvents().empty()) {
        JsonNode events = JsonNode::object();
        for (const EventData& e : data.getEvents()) {
            JsonNode event = JsonNode::object();
            if (e.intValue != 0) event.add("int", JsonNode::integer(e.intValue));
            addFloat(event, "float", e.floatValue, 0);
            addText(event, "string", e.stringValue);
            events.add(e.name, std::move(event));
        }
        root.add("events", std::move(events));
    }

    JsonNode animations = JsonNode::object();
    for (const SkeletonClip& a : data.getAnimations()) animations.add(a.name, animationNode(data, a));
    root.add("animations", std::move(animations));
    return writeJson(root);
}

// Writes one block per page: a blank line, the page name, its settings, then its regions. Names
// are appended to the string directly, so their length is not bound by the fixed line buffer,
// which holds only numbers and fixed words.
std::string writeAtlasText(const TextureAtlas& atlas) {
    std::string out;
    char line[160];
    const auto& pages = atlas.getPages();
    for (size_t p = 0; p < pages.size(); ++p) {
        const AtlasPage& page = pages[p];
        out += "\n" + page.name + "\n";
        // The size line is left out unless both dimensions are known.
        if (page.width > 0 && page.height > 0) {
            std::snprintf(line, sizeof line, "size: %d,%d\n", page.width, page.height);
            out += line;
        }
        out += "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        for (const AtlasRegion& r : atlas.getRegions()) {
            // Regions refer to their page by index, and in the text they belong to the page they
            // follow. The full list is therefore walked once per page, keeping the regions'
            // relative order.
            if (r.page != static_cast<int>(p)) continue;
            out += r.name + "\n";
            std::snprintf(line, sizeof line,
                          "  rotate: %s\n  xy: %d, %d\n  size: %d, %d\n  orig: %d, %d\n  offset: %d, %d\n  index: %d\n",
                          r.rotated ? "true" : "false", r.x, r.y, r.width, r.height, r.originalWidth, r.originalHeight,
                          r.offsetX, r.offsetY, r.index);
            out += line;
        }
    }
    return out;
}

}  // namespace engine
