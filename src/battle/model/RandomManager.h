#pragma once
// Every random number of the game comes from here: one game-wide stream for whatever need not
// repeat, and per battle index six streams reseeded at each battle start, so that the same seed
// makes the same spawn and boss choices however many game-wide draws happen in between.
// GL thread only; the streams are not guarded.

#include <cstdint>

#include "base/util/Random.h"

class RandomManager {
public:
    static constexpr int BATTLE_COUNT = 2;

    // The device clock in milliseconds.
    static uint64_t getCurrentTimeMS();

    // Reseeds the six streams of a battle index; a seed of 0 is replaced by the clock.
    static void initRandom(int index, int64_t seed);

    // Next int in [0, n) of a stream; 0 for n = 0 (one step is still taken).
    static int getGameNextInt(int n);
    static int getBattleNextInt(int n, int index);
    static int getSkillNextInt(int n, int index);
    static int getMissionFormNextInt(int n, int index);
    static int getMonsterLocationNextInt(int n, int index);
    static int getBossLocationNextInt(int n, int index);
    static int getBossActionNextInt(int n, int index);

    // The seed the battle of that index was last started with (0 before any start).
    static int64_t getBattleSeed(int index);

    // The game-wide stream (gameRandomStream), shared with the utilities below the battle model.
    static Random& getGameRandom();

private:
    static int drawFrom(Random* streams, int n, int index, const char* streamName);

    static Random _battleRandom[BATTLE_COUNT];
    static Random _skillRandom[BATTLE_COUNT];
    static Random _missionFormRandom[BATTLE_COUNT];
    static Random _monsterLocationRandom[BATTLE_COUNT];
    static Random _bossLocationRandom[BATTLE_COUNT];
    static Random _bossActionRandom[BATTLE_COUNT];
    static int64_t _battleSeed[BATTLE_COUNT];
};
