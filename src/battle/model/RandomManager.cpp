/*
 * Keeps the per-battle random streams and seeds in static arrays and passes the game-wide draws on
 * to gameRandomStream(). initRandom() reseeds the streams of one battle index, and the per-battle
 * getters all go through drawFrom(), which checks the index. Call initRandom() before a battle
 * draws, as the streams otherwise continue from where the last battle left them.
 */
#include "battle/model/RandomManager.h"

#include "base/util/GameClock.h"
#include "base/util/GameRandom.h"
#include "engine/base/Log.h"

// constinit makes the compiler set these up before any code runs, so a draw from another static
// initializer finds them ready.
constinit Random RandomManager::_battleRandom[BATTLE_COUNT] = {Random(0), Random(0)};
constinit Random RandomManager::_skillRandom[BATTLE_COUNT] = {Random(0), Random(0)};
constinit Random RandomManager::_missionFormRandom[BATTLE_COUNT] = {Random(0), Random(0)};
constinit Random RandomManager::_monsterLocationRandom[BATTLE_COUNT] = {Random(0), Random(0)};
constinit Random RandomManager::_bossLocationRandom[BATTLE_COUNT] = {Random(0), Random(0)};
constinit Random RandomManager::_bossActionRandom[BATTLE_COUNT] = {Random(0), Random(0)};
constinit int64_t RandomManager::_battleSeed[BATTLE_COUNT] = {0, 0};

namespace {

bool isBattleIndex(int index) { return index >= 0 && index < RandomManager::BATTLE_COUNT; }

}  // namespace

uint64_t RandomManager::getCurrentTimeMS() { return GetCurrentTime(); }

void RandomManager::initRandom(int index, int64_t seed) {
    if (!isBattleIndex(index)) {
        QV_LOGE("RandomManager::initRandom: no battle index %d", index);
        return;
    }
    if (seed == 0) {
        seed = static_cast<int64_t>(getCurrentTimeMS());
    }
    // Keeps the seed after the clock has replaced a 0, so getBattleSeed() returns the value that
    // can replay this battle.
    _battleSeed[index] = seed;
    // The six streams get the same seed and so begin with the same sequence, but each advances by
    // itself: an extra skill draw does not shift the boss choices.
    _battleRandom[index].setSeed(seed);
    _skillRandom[index].setSeed(seed);
    _missionFormRandom[index].setSeed(seed);
    _monsterLocationRandom[index].setSeed(seed);
    _bossActionRandom[index].setSeed(seed);
    _bossLocationRandom[index].setSeed(seed);
}

// A bad index takes no step in any stream and returns 0, which is also a normal result, so the log
// is the one sign of it.
int RandomManager::drawFrom(Random* streams, int n, int index, const char* streamName) {
    if (!isBattleIndex(index)) {
        QV_LOGE("RandomManager: %s stream of battle index %d does not exist", streamName, index);
        return 0;
    }
    return streams[index].nextInt(n);
}

// Not reseeded by initRandom(), so draws that must repeat with the battle seed belong in the
// per-battle streams.
int RandomManager::getGameNextInt(int n) { return gameRandomStream().nextInt(n); }

int RandomManager::getBattleNextInt(int n, int index) { return drawFrom(_battleRandom, n, index, "battle"); }

int RandomManager::getSkillNextInt(int n, int index) { return drawFrom(_skillRandom, n, index, "skill"); }

int RandomManager::getMissionFormNextInt(int n, int index) {
    return drawFrom(_missionFormRandom, n, index, "mission-formation");
}

int RandomManager::getMonsterLocationNextInt(int n, int index) {
    return drawFrom(_monsterLocationRandom, n, index, "monster-location");
}

int RandomManager::getBossLocationNextInt(int n, int index) {
    return drawFrom(_bossLocationRandom, n, index, "boss-location");
}

int RandomManager::getBossActionNextInt(int n, int index) {
    return drawFrom(_bossActionRandom, n, index, "boss-action");
}

int64_t RandomManager::getBattleSeed(int index) {
    if (!isBattleIndex(index)) {
        QV_LOGE("RandomManager::getBattleSeed: no battle index %d", index);
        return 0;
    }
    return _battleSeed[index];
}

Random& RandomManager::getGameRandom() { return gameRandomStream(); }
