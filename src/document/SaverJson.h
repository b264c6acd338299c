#pragma once
// Small helpers that the savers share for reading and writing their JSON members.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/json/JsonNode.h"

namespace saverjson {

// The decimal text that names item savers and id-keyed members.
std::string idName(int id);
// A member name read as an id (leading sign and digits; 0 without digits).
int idOf(const std::string& name);
// The first form id of an item, `id * factor`; -1 (no form) when that does not fit an int.
int formIdOf(int id, int factor);

// A member value converted as the keyed getters convert it (optInt, optLong, optBool).
int toInt(const engine::JsonNode& value);
int64_t toLong(const engine::JsonNode& value);
bool toBool(const engine::JsonNode& value);

// Calls `fn(id, value)` for each member of `object` in text order, the member name read as an id.
void forEachMember(const engine::JsonNode& object, const std::function<void(int, const engine::JsonNode&)>& fn);

engine::JsonNode intMap(const std::map<int, int>& values);
engine::JsonNode boolMap(const std::map<int, bool>& values);
engine::JsonNode longMap(const std::map<int, int64_t>& values);

}  // namespace saverjson
