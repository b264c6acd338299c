/*
 * Reads the honour rank table with fallbacks for missing rows, and raises the player's honour rank
 * and VIP level as experience arrives. Honour experience is what remains within the current rank,
 * while VIP experience is a running total. After a rank-up the reward id stays in the manager
 * until it is replaced.
 */
#include "managers/PlayerMgr.h"

#include <cstdint>
#include <limits>

#include "config/ConfigMath.h"
#include "config/PlayerRankConfig.h"
#include "config/VipRankConfig.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "managers/MaterialMgr.h"

namespace {

const PlayerRankConfigItem* rankRow(int rank) { return PlayerRankConfig::getConfig()->getItemByConfigId(rank); }

}  // namespace

PlayerMgr* PlayerMgr::getInstance() {
    static PlayerMgr instance;
    return &instance;
}

int PlayerMgr::getWallHp(int rank) const {
    const PlayerRankConfigItem* row = rankRow(rank);
    return row != nullptr ? row->getWallHp() : 1000;
}

int PlayerMgr::getMetal(int rank) const {
    const PlayerRankConfigItem* row = rankRow(rank);
    return row != nullptr ? row->getHonorRank() : 1;
}

int PlayerMgr::getStar(int rank) const {
    const PlayerRankConfigItem* row = rankRow(rank);
    return row != nullptr ? row->getStar() : 0;
}

int PlayerMgr::getMaxStar(int rank) const {
    const PlayerRankConfigItem* row = rankRow(rank);
    return row != nullptr ? row->getMaxStar() : 1;
}

int PlayerMgr::getFullExp(int rank) const {
    const PlayerRankConfigItem* row = rankRow(rank);
    return row != nullptr ? row->getExp() : 0;
}

int PlayerMgr::getHonorPercent(int rank, int exp) const {
    const PlayerRankConfigItem* row = rankRow(rank);
    if (row == nullptr || row->getExp() == 0) return 0;
    // The product is taken in 64 bits to avoid overflow, and the result is not capped at 100: 150
    // of 100 gives 150.
    return saturateToInt(std::int64_t{exp} * 100 / row->getExp());
}

void PlayerMgr::addHonorExp(int amount) {
    if (amount == 0) return;
    PlayerSaver* player = saverOf<PlayerSaver>();
    int rank = player->getHonorLevel();
    const PlayerRankConfigItem* row = rankRow(rank);
    if (row == nullptr) return;
    std::int64_t exp = std::int64_t{player->getHonorExp()} + amount;
    // The surplus carries over without a second check: needing 100 and holding 90, a gain of 250
    // gives the next rank with 240. A further rank-up waits for a later call with a nonzero
    // amount.
    if (row->getExp() > 0 && exp >= row->getExp()) {
        honorRewardId_ = row->getReward();
        GameDataMgr::getInst(0)->updateMaterials(MaterialMgr::getRewardItems(row->getReward()), 0, true);
        ManagerHooks::redDots().checkShop();
        if (rank < std::numeric_limits<int>::max()) ++rank;
        exp -= row->getExp();
    }
    player->setHonorLevel(rank);
    player->setHonorExp(saturateToInt(exp));
    // Set by any gain, with or without a rank-up, and cleared by a loss.
    showHonor_ = amount > 0;
}

void PlayerMgr::addVipExp(int amount) {
    PlayerSaver* player = saverOf<PlayerSaver>();
    const std::int64_t total = std::int64_t{player->getVipExp()} + amount;
    int level = player->getVipLevel();
    // Each level's requirement is compared with the whole total, so requirements of 100 and 300
    // are both met by 350. The climb stops at the first missing row, and a negative amount never
    // lowers the level.
    while (level < std::numeric_limits<int>::max()) {
        const VipRankConfigItem* next = VipRankConfig::getConfig()->getItemByConfigId(level + 1);
        if (next == nullptr || total < next->getExp()) break;
        ++level;
        player->setVipLevel(level);
    }
    player->setVipExp(saturateToInt(total));
    ManagerHooks::redDots().checkShop();
}
