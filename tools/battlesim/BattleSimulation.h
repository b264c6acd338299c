#pragma once
// Runs one battle headless: the sample configuration and monster data from a package, a fresh
// or given player document, a seed, a fixed time step and a player policy (automatic attack).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace battlesim {

struct Options {
    // The shortest time step: below it a battle of --max-seconds takes millions of frames, and a
    // step lost in the float battle time stops time altogether.
    static constexpr float MIN_STEP = 0.001f;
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
    bool skills = true;          // the player policy: the robot's rule for the equipped skills
    int cups = -1;               // the player's championship cups; -1 keeps the document's
    std::string recordPath;      // championship: where the recording is written as the game uploads it
    std::string opponentPath;    // championship: a gzip replay played as battle 1
    // Called after every frame (counted from 1) with the digest of the player's battle and, in a
    // duel, of the opponent's.
    std::function<void(int frame, uint64_t digest, std::optional<uint64_t> opponentDigest)> trace;
};

// The opponent's battle of a championship duel.
struct Opponent {
    bool present = false;
    bool recorded = false;  // a recording (false: the robot copy)
    bool finished = false;
    bool wallCrashed = false;
    float battleTime = 0;
    int recordedTime = 0;  // whole seconds of the recording
    int wallHp = 0;
    int wallFullHp = 0;
    int deaths = 0;  // monsters spawned and gone
    int spawned = 0;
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
    bool recorded = false;   // the recording was written to Options::recordPath
    Opponent opponent;
    std::string recordError;  // why the recording could not be written to the requested file
};

// A time step that run() accepts: finite and from Options::MIN_STEP.
bool validStep(float step);

// The campaign played in order, as a player who only fights does: the main mission of the
// reached stage again and again, won or lost, and between battles the coins spent on upgrades
// of the equipped weapons, until the stage is reached. Rewards, stages and unlocks come from
// each battle's own result processing; the document is saved through the game's save.
struct CampaignOptions {
    std::string packageDir;
    std::string documentPath;  // the save to go on from; empty for a new document
    int targetStage = 19;      // the reached stage to stop at
    int64_t seed = 1;          // the first battle's seed; each later battle takes the next
    int maxBattles = 400;      // a campaign that has not reached the stage by then fails
    std::string savePath;      // where the saved document is copied; empty for none
};

struct CampaignResult {
    std::string error;  // empty when the stage was reached (and the document written)
    int battles = 0;
    int wins = 0;
    int upgrades = 0;
    int stage = 0;  // the reached stage at the end
};

// Empty when the save file is a regular file that can be read; else why not. Its type is looked at
// before anything opens it, so that a pipe does not block.
std::string documentFileProblem(const std::string& path);
// Empty when a document can be written to the file (not a directory, in an existing directory that
// takes files); else why not.
std::string saveFileProblem(const std::string& path);

// Checks the document and the save file before the first battle.
CampaignResult playCampaign(const CampaignOptions& options);
std::string describe(const CampaignOptions& options, const CampaignResult& result);

// Loads the package's configuration and monster data once per process (later calls reuse them).
bool loadPackage(const std::string& packageDir, std::string* error);
Result run(const Options& options);
// The result as the command prints it.
std::string describe(const Options& options, const Result& result);

}  // namespace battlesim
