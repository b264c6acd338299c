#pragma once
// Runs one battle headless: the sample configuration and monster data from a package, a fresh
// or given player document, a seed, a fixed time step and a player policy (automatic attack).

#include <cstdint>
#include <string>

namespace battlesim {

struct Options {
    int stageMode = 0;
    int stageId = 1;
    int difficulty = 0;
    bool bossMission = false;  // campaign: the stage's boss mission instead of its normal one
    int64_t seed = 1;
    float step = 1.0f / 60.0f;   // seconds per frame
    float maxSeconds = 3600.0f;  // battle time after which the run stops unfinished
    std::string packageDir;      // holds data/data.json and data/monster.json
    std::string documentPath;    // a save file; empty for a fresh document
    bool autoAttack = true;      // the player policy: the main cannon fires at will
};

struct Result {
    bool started = false;
    std::string error;  // why the battle did not start
    bool finished = false;
    bool win = false;
    float battleTime = 0;
    int kills = 0;
    int coins = 0;
    int score = 0;
    int wallHp = 0;
    int wallFullHp = 0;
    int frames = 0;
    int spawned = 0;
    uint64_t digest = 0;
    double loopSeconds = 0;  // wall time of the frames, result processing included (not in the digest)
};

// Loads the package's configuration and monster data once per process (later calls reuse them).
bool loadPackage(const std::string& packageDir, std::string* error);
Result run(const Options& options);
// The result as the command prints it.
std::string describe(const Options& options, const Result& result);

}  // namespace battlesim
