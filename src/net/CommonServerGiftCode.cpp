// Gift codes of the common service: "giftcode.php".

#include <optional>

#include "base/util/EventDef.h"
#include "base/util/JSONHelper.h"
#include "config/AccessoryConfig.h"
#include "config/ItemConfig.h"
#include "config/SkinConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "managers/WeaponMgr.h"
#include "net/CommonServerService.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"

namespace {

// The item type that unlocks every weapon still at level 0.
constexpr int kUnlockWeaponsType = 99;

}  // namespace

// The outcome arrives later through responseGiftCode(), which dispatches SYS_GIFTCODE for a failed
// request as well as for an accepted code.
void CommonServerService::giftcode(const std::string& code) {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("giftcode", code);
    requests->addNormalRequest(
        ServerConstants::getCommonServer() + "giftcode.php", body.str(),
        [this](const int& result, const std::string& reply) { responseGiftCode(result, reply); });
}

// An id is known when this build's configuration has an entry for it. For a fragment id the
// accessory table decides alone; the skin table is not asked afterwards.
bool CommonServerService::isKnownMaterial(int id) {
    using namespace GameConstants;
    if (id == MATERIAL_CRYSTAL || id == MATERIAL_COIN || id == MATERIAL_WORKER) return true;
    if (ItemConfig::getConfig()->getItemByConfigId(id) != nullptr) return true;
    if (isAccessoryFragment(id)) return AccessoryConfig::getConfig()->getItemByConfigId(id) != nullptr;
    if (isSkin(id)) return SkinConfig::getConfig()->getItemByConfigId(id) != nullptr;
    return false;
}

// Entries are judged one by one, so a bad one does not cost the player the others. Type 99 with
// count 1, a known item with count 5 and another with count 0 give one item of 5 and the unlock
// flag.
ItemAmounts CommonServerService::parseGiftItems(const engine::JsonNode& node, bool* unlockWeapons) {
    ItemAmounts items;
    if (unlockWeapons != nullptr) *unlockWeapons = false;
    if (!(node.isArray() || node.isObject())) return items;
    for (size_t i = 0; i < node.size(); ++i) {
        const engine::JsonNode& entry = node.at(i);
        const int type = JSONHelper::optInt(entry, "type", -1);
        const int count = JSONHelper::optInt(entry, "count", 0);
        // Tested before the type, so an unlock entry needs a positive count too.
        if (count <= 0) continue;
        if (type == kUnlockWeaponsType) {
            if (unlockWeapons != nullptr) *unlockWeapons = true;
            continue;
        }
        if (!isKnownMaterial(type)) {
            QV_LOGW("gift code: unknown material %d left out", type);
            continue;
        }
        items.emplace_back(type, count);
    }
    return items;
}

void CommonServerService::responseGiftCode(int code, const std::string& body) {
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    // Cleared before the outcome is known: a failed code must not show the items of the one before
    // it.
    giftResult_.items.clear();
    if (!reply) {
        giftResult_.result = -1;
    } else {
        // A reply without an error code gives -1, the same result as a request that failed.
        giftResult_.result = JSONHelper::optInt(*reply, "errorcode", -1);
        if (giftResult_.result == 0) {
            bool unlock = false;
            giftResult_.items = parseGiftItems(JSONHelper::optArray(*reply, "items"), &unlock);
            if (unlock) WeaponMgr::unlockWeapons();
            GameDataMgr* data = GameDataMgr::getInst(0);
            data->updateMaterials(giftResult_.items, 0, true);
            GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
            // Saved after the unlock and the item update, so that the stored document includes the
            // granted items.
            data->save();
        }
    }
    // Listeners get the address of a member that the next gift code reply overwrites; one that
    // needs the result for longer has to copy it.
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::SYS_GIFTCODE, &giftResult_);
}
