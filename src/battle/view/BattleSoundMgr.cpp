/*
 * Counts roar requests in a map whose new entries start at 0, so after clear() the next request
 * plays again. Reading a count adds no entry.
 */
#include "battle/view/BattleSoundMgr.h"

#include "base/ResourceClass.h"
#include "base/SoundManager.h"

BattleSoundMgr* BattleSoundMgr::getInstance() {
    static BattleSoundMgr instance;
    return &instance;
}

void BattleSoundMgr::zombieRoar(int soundKind) {
    const int count = ++counts_[soundKind];
    if (count % 2 == 1) SoundManager::getInstance()->playEffect(ResourceClass::getZombieSound(soundKind), false);
}

int BattleSoundMgr::getCount(int soundKind) const {
    const auto found = counts_.find(soundKind);
    return found == counts_.end() ? 0 : found->second;
}
