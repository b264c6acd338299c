/*
 * Keeps material counts in a map from id to masked value, beside four coin and crystal totals.
 * Stored counts pass through GAME_SECURITY_INT on the way in and out, so callers and the save see
 * plain numbers. An id without an entry counts as 0.
 */
#include "document/MaterialSaver.h"

#include "base/util/JSONHelper.h"
#include "config/ConfigMath.h"
#include "document/GameSecurity.h"
#include "document/SaverJson.h"

const char* const MaterialSaver::NAME = "material";
const char* const MaterialSaver::ITEMS = "items";
const char* const MaterialSaver::KEY_USE_COIN = "coin_use";
const char* const MaterialSaver::KEY_GET_COIN = "coin_get";
const char* const MaterialSaver::KEY_USE_CRYSTAL = "crystal_use";
const char* const MaterialSaver::KEY_GET_CRYSTAL = "crystal_get";

MaterialSaver::MaterialSaver() : BaseSaver(NAME) {}

int MaterialSaver::getMaterialCount(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? 0 : GAME_SECURITY_INT(it->second);
}

// The first change to an id stores delta as its count. Later ones must unmask, add and mask again,
// since adding to a masked value gives a wrong number. delta may be negative, and nothing here
// stops a count at zero.
void MaterialSaver::updateMaterial(int id, int delta) {
    auto it = items_.find(id);
    if (it == items_.end()) {
        items_[id] = GAME_SECURITY_INT(delta);
        return;
    }
    it->second = GAME_SECURITY_INT(saturatingAdd(GAME_SECURITY_INT(it->second), delta));
}

void MaterialSaver::parse(const engine::JsonNode& node) {
    // Writes into the existing map: an id missing from the text keeps its count, while the totals
    // below fall back to 0.
    saverjson::forEachMember(JSONHelper::opt(node, ITEMS), [this](int id, const engine::JsonNode& v) {
        items_[id] = GAME_SECURITY_INT(saverjson::toInt(v));
    });
    setUseCoin(JSONHelper::optInt(node, KEY_USE_COIN, 0));
    setGetCoin(JSONHelper::optInt(node, KEY_GET_COIN, 0));
    setUseCrystal(JSONHelper::optInt(node, KEY_USE_CRYSTAL, 0));
    setGetCrystal(JSONHelper::optInt(node, KEY_GET_CRYSTAL, 0));
}

void MaterialSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode items = engine::JsonNode::object();
    for (const auto& [id, masked] : items_)
        items.add(saverjson::idName(id), engine::JsonNode::integer(GAME_SECURITY_INT(masked)));
    engine::JsonNode out = engine::JsonNode::object();
    out.add(ITEMS, items);
    out.add(KEY_USE_COIN, engine::JsonNode::integer(getUseCoin()));
    out.add(KEY_GET_COIN, engine::JsonNode::integer(getGetCoin()));
    out.add(KEY_USE_CRYSTAL, engine::JsonNode::integer(getUseCrystal()));
    out.add(KEY_GET_CRYSTAL, engine::JsonNode::integer(getGetCrystal()));
    parent.add(NAME, out);
}
