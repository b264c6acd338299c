/*
 * Holds the player's weapon items and the equip slots and saves them together. SaverItems handles
 * the items, while the slots are read and written here, keyed by slot number.
 */
#include "document/WeaponSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"
#include "engine/base/Log.h"

const char* const WeaponSaver::NAME = "weapon";
const char* const WeaponSaver::KEY_ITEMS = "items";
const char* const WeaponSaver::KEY_EQUIPPED = "equipped";

WeaponSaver::WeaponSaver() : BaseSaver(NAME) {}

int WeaponSaver::getEquippedItem(int slot) const { return (slot >= 0 && slot < EQUIP_SLOTS) ? equipped_[slot] : 0; }

void WeaponSaver::setEquippedItem(int slot, int weaponId) {
    if (slot >= 0 && slot < EQUIP_SLOTS) equipped_[slot] = weaponId;
}

void WeaponSaver::parse(const engine::JsonNode& node) {
    items_.parseByOwnName(JSONHelper::opt(node, KEY_ITEMS));
    // Slots that the document does not name keep their value. A new saver loaded without slot 0
    // therefore still has weapon 11 there.
    saverjson::forEachMember(JSONHelper::opt(node, KEY_EQUIPPED), [this](int slot, const engine::JsonNode& v) {
        if (slot < 0 || slot >= EQUIP_SLOTS) {
            QV_LOGW("weapon saver: equip slot %d ignored", slot);
            // Leaves only the lambda, so the remaining members are still read.
            return;
        }
        equipped_[slot] = saverjson::toInt(v);
    });
}

void WeaponSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode equipped = engine::JsonNode::object();
    // Empty slots are written too, as 0. Otherwise an emptied slot 0 would come back as weapon 11
    // after loading into a new saver.
    for (int i = 0; i < EQUIP_SLOTS; ++i) equipped.add(saverjson::idName(i), engine::JsonNode::integer(equipped_[i]));
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_ITEMS, items_.dump());
    out.add(KEY_EQUIPPED, equipped);
    parent.add(NAME, out);
}
