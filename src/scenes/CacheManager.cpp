/*
 * Keeps at most one battle preload alive: the new one is retained before the old is released, so
 * passing the held one again cannot free it.
 */
#include "scenes/CacheManager.h"

#include "scenes/BattleCache.h"

CacheManager* CacheManager::getInstance() {
    static CacheManager instance;
    return &instance;
}

CacheManager::~CacheManager() { releaseBattleCache(); }

void CacheManager::retainBattleCache(BattleCache* cache) {
    if (cache != nullptr) cache->retain();
    BattleCache* previous = held_;
    held_ = cache;
    if (previous != nullptr) previous->release();
}
