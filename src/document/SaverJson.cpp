/*
 * Gives the savers one shared way to turn int ids into member names and back, and to convert, walk
 * and build id-keyed JSON objects. Maps written by the builders here can be read back with
 * forEachMember() and the matching value converter.
 */
#include "document/SaverJson.h"

#include "base/util/JSONHelper.h"
#include "base/util/MStringUtils.h"

#include <limits>

namespace saverjson {

namespace {
// The getters convert a member found by key; wrapping the value lets one conversion serve both.
engine::JsonNode wrap(const engine::JsonNode& value) {
    // Puts the value under a throwaway key, so a bare value follows the same conversion rules as a
    // keyed one.
    engine::JsonNode holder = engine::JsonNode::object();
    holder.add("v", value);
    return holder;
}
}  // namespace

std::string idName(int id) { return MStringUtils::toString(static_cast<int32_t>(id)); }

int idOf(const std::string& name) { return MStringUtils::toInt32(name); }

int formIdOf(int id, int factor) {
    // Widened first, since the product of two ints always fits 64 bits: 300000 * 10000 is
    // 3000000000, above the int maximum of 2147483647, so the result is -1.
    const int64_t form = static_cast<int64_t>(id) * factor;
    if (form < std::numeric_limits<int>::min() || form > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(form);
}

int toInt(const engine::JsonNode& value) { return JSONHelper::optInt(wrap(value), "v", 0); }

int64_t toLong(const engine::JsonNode& value) { return JSONHelper::optLong(wrap(value), "v", 0); }

bool toBool(const engine::JsonNode& value) { return JSONHelper::optBool(wrap(value), "v", false); }

void forEachMember(const engine::JsonNode& object, const std::function<void(int, const engine::JsonNode&)>& fn) {
    // Anything but an object counts as having no members, so callers can pass an optional member
    // without checking it.
    if (!object.isObject()) return;
    // Names are not checked for duplicates: two that read as the same id each reach fn, in order.
    for (size_t i = 0; i < object.size(); ++i) fn(idOf(std::string(object.nameAt(i))), object.at(i));
}

engine::JsonNode intMap(const std::map<int, int>& values) {
    engine::JsonNode out = engine::JsonNode::object();
    // std::map iterates in ascending key order, so members are added by numeric id, with 2 before
    // 10.
    for (const auto& [id, value] : values) out.add(idName(id), engine::JsonNode::integer(value));
    return out;
}

engine::JsonNode boolMap(const std::map<int, bool>& values) {
    engine::JsonNode out = engine::JsonNode::object();
    for (const auto& [id, value] : values) out.add(idName(id), engine::JsonNode::boolean(value));
    return out;
}

engine::JsonNode longMap(const std::map<int, int64_t>& values) {
    engine::JsonNode out = engine::JsonNode::object();
    for (const auto& [id, value] : values) out.add(idName(id), engine::JsonNode::integer(value));
    return out;
}

}  // namespace saverjson
