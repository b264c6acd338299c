/*
 * Fills a new local document with its first goods. init binds the document to the manager, grants
 * materials through it, and then creates the first cannon and the first tower at level 1. A
 * compile-time switch chooses between large debug amounts and the normal ones.
 */
#include "document/TestData.h"

#include "base/util/TestConst.h"
#include "config/ItemConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/WeaponItemSaver.h"

namespace {
// Statistics reason of the debug grant; the statistics service reports nothing for it.
constexpr int REASON_DEBUG_GRANT = 99;

// When the debug branch in init is discarded at compile time, nothing uses this function, and the
// attribute prevents a warning.
[[maybe_unused]] void grantDebugGoods(GameDataMgr* data) {
    for (const ItemConfigItem* row : ItemConfig::getConfig()->rows)
        data->updateMaterial(row->getConfigId(), 100000, REASON_DEBUG_GRANT);
    data->updateMaterial(GameConstants::MATERIAL_COIN, 100000000, REASON_DEBUG_GRANT);
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, 1000000, REASON_DEBUG_GRANT);
    data->updateMaterial(GameConstants::MATERIAL_WORKER, 1000, REASON_DEBUG_GRANT);
}
}  // namespace

void TestData::init() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->setup(GameDocument::getInstance());
    if constexpr (TestConst::DEBUG && TestConst::RESOURCE) {
        grantDebugGoods(data);
    } else {
        data->updateMaterial(GameConstants::MATERIAL_COIN, 500, 0);
        data->updateMaterial(GameConstants::MATERIAL_AIR_BOMB, 3, 0);
    }
    // front() requires both id lists to hold at least one entry.
    data->createWeapon(GameConstants::cannonIds().front())->setLevel(1);
    data->createWeapon(GameConstants::towerIds().front())->setLevel(1);
}
