// battlesim: runs one battle headless and prints its result and a digest of its final state
// (with --trace, of every frame too).

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "BattleSimulation.h"
#include "battle/model/BattleDigest.h"
#include "tools/cli/CommandLine.h"

namespace {

// Printed for help and passed to every usage error. The defaults named here repeat those of
// battlesim::Options by hand, so a change there needs one here too.
const char* const kUsage =
    "usage: qv_battlesim [options]\n"
    "  --mode N          stage mode (0 campaign, 1 survival, 2 boss rush, 10 championship; default 0)\n"
    "  --stage N         stage id (default 1)\n"
    "  --difficulty N    campaign difficulty 0, 1 or 2 (default 0)\n"
    "  --boss            play the stage's boss mission\n"
    "  --seed N          signed 64-bit seed, -9223372036854775808 to 9223372036854775807, not 0\n"
    "                    (default 1)\n"
    "  --step S          seconds per frame, from 0.001 (default 1/60)\n"
    "  --max-seconds S   stop an unfinished battle at this battle time (default 3600)\n"
    "  --package DIR     the generated package (default: this build's)\n"
    "  --document FILE   a save file to play with (default: a fresh document)\n"
    "  --no-attack       the player never fires (default: automatic attack)\n"
    "  --no-skills       the player never casts (default: every ready skill while more than\n"
    "                    10 monsters are alive, then a 2 s pause)\n"
    "  --cups N          the player's championship cups\n"
    "  --record FILE     championship: write the recording (gzip) as the game uploads it\n"
    "  --opponent FILE   championship: play this gzip recording as the opponent\n"
    "  --campaign-to N   play the campaign in order from a new document (or --document) until stage N\n"
    "                    is reached: the reached stage's main mission won or lost again and again, the\n"
    "                    coins spent between battles on upgrades of the equipped weapons (--seed is the\n"
    "                    first battle's); the battle options above are not taken\n"
    "  --save FILE       with --campaign-to: write the document, as the game saves it, to FILE\n"
    "  --trace           before the result, a line per frame: the frame, the digest of the battle\n"
    "                    and, in a duel, the opponent's\n";

// The whole text must be a number: "12x" stops at the x and "" moves nothing, so both fail. errno
// is cleared first because strtoll sets it on overflow but never resets it. `out` is written even
// on failure.
bool parseLong(const char* text, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && errno != ERANGE;
}

// A whole number within [low, high].
bool parseInt(const char* text, long long low, long long high, long long& out) {
    // The range is looked at only after a good parse. On false `out` may still hold the number
    // that was out of range.
    return parseLong(text, out) && out >= low && out <= high;
}

// "1/60" fails, since strtof stops at the slash. "inf" and "nan" do parse, so a caller that needs
// a finite number or a range must check it, as --step does with validStep.
bool parseFloat(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    const char* const name = "qv_battlesim";
    // Help and version are answered before any option is parsed, so a bad argument elsewhere is
    // not reported then.
    if (std::optional<int> status = cli::answerHelpOrVersion(cli::arguments(argc, argv), name, kUsage)) return *status;
    battlesim::Options options;
    options.packageDir = QV_PACKAGE_DIR;
    int campaignTo = 0;
    std::string savePath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of its branches and ends in
        // the final else as a bad argument.
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--boss") {
            options.bossMission = true;
        } else if (arg == "--no-attack") {
            options.autoAttack = false;
        } else if (arg == "--no-skills") {
            options.skills = false;
        } else if (arg == "--trace") {
            options.trace = [](int frame, uint64_t digest, std::optional<uint64_t> opponentDigest) {
                // The line is built in pieces: the opponent's digest is added only in a duel, and
                // the newline closes both forms.
                std::printf("frame %d %s", frame, BattleDigest::toHex(digest).c_str());
                if (opponentDigest) std::printf(" %s", BattleDigest::toHex(*opponentDigest).c_str());
                std::putchar('\n');
            };
        } else if (arg == "--record" && hasValue) {
            // Stepping `i` here consumes the value, so the loop does not read it as the next
            // option.
            options.recordPath = argv[++i];
        } else if (arg == "--opponent" && hasValue) {
            options.opponentPath = argv[++i];
        } else if (arg == "--save" && hasValue) {
            savePath = argv[++i];
        } else if (arg == "--package" && hasValue) {
            options.packageDir = argv[++i];
        } else if (arg == "--document" && hasValue) {
            options.documentPath = argv[++i];
        } else if (arg == "--step" && hasValue) {
            // parseFloat writes straight into the options; a refused value does no harm because
            // the program returns at once. 0.0005 parses but lies below MIN_STEP and is refused.
            if (!parseFloat(argv[i + 1], options.step) || !battlesim::validStep(options.step)) {
                return cli::usageError(name, std::string("bad value \"") + argv[i + 1] + "\" for --step", kUsage);
            }
            ++i;
        } else if (arg == "--max-seconds" && hasValue && parseFloat(argv[i + 1], options.maxSeconds)) {
            // The number was already parsed in the condition; text that is no number fails it and
            // falls to the last branch.
            ++i;
        } else if (arg == "--seed" && hasValue) {
            if (!parseLong(argv[i + 1], number)) {
                return cli::usageError(name,
                                       std::string("bad value \"") + argv[i + 1] +
                                           "\" for --seed: a whole number from -9223372036854775808 to "
                                           "9223372036854775807",
                                       kUsage);
            }
            ++i;
            options.seed = number;
        } else if (arg == "--campaign-to" && hasValue) {
            // The lower bound of 2 leaves 0 free to mean that no campaign was asked for, and the
            // upper one makes the cast to int lossless.
            if (!parseInt(argv[i + 1], 2, std::numeric_limits<int>::max(), number))
                return cli::usageError(name, std::string("bad value \"") + argv[i + 1] + "\" for " + arg, kUsage);
            ++i;
            campaignTo = static_cast<int>(number);
        } else if ((arg == "--mode" || arg == "--stage" || arg == "--difficulty" || arg == "--cups") && hasValue) {
            // The limit keeps the casts below within int. The lower bound of 0 means that --cups
            // cannot pass -1, which stays the mark for keeping the document's cups.
            const long long high = arg == "--difficulty" ? 2 : std::numeric_limits<int>::max();
            if (!parseInt(argv[i + 1], 0, high, number)) {
                return cli::usageError(name, std::string("bad value \"") + argv[i + 1] + "\" for " + arg, kUsage);
            }
            ++i;
            if (arg == "--mode") options.stageMode = static_cast<int>(number);
            if (arg == "--stage") options.stageId = static_cast<int>(number);
            if (arg == "--difficulty") options.difficulty = static_cast<int>(number);
            if (arg == "--cups") options.cups = static_cast<int>(number);
        } else {
            return cli::usageError(name, "bad argument \"" + arg + "\"", kUsage);
        }
    }
    if (options.seed == 0) {
        return cli::usageError(name, "seed 0 would take the clock; give another seed", kUsage);
    }
    // Checked after the loop, so --save may come before or after --campaign-to.
    if (!savePath.empty() && campaignTo == 0) return cli::usageError(name, "--save goes with --campaign-to", kUsage);
    // The files are looked at before anything plays.
    if (!options.documentPath.empty()) {
        if (const std::string problem = battlesim::documentFileProblem(options.documentPath); !problem.empty())
            return cli::usageError(name, problem, kUsage);
    }
    if (!savePath.empty()) {
        // Done up front so that an unusable target is reported before a long campaign is played,
        // not after it.
        if (const std::string problem = battlesim::saveFileProblem(savePath); !problem.empty())
            return cli::usageError(name, problem, kUsage);
    }
    if (campaignTo != 0) {
        // Only these five settings carry over; mode, step, trace and the other battle options are
        // dropped, and maxBattles keeps its default of 400.
        battlesim::CampaignOptions campaign;
        campaign.packageDir = options.packageDir;
        campaign.documentPath = options.documentPath;
        campaign.targetStage = campaignTo;
        campaign.seed = options.seed;
        campaign.savePath = savePath;
        const battlesim::CampaignResult played = battlesim::playCampaign(campaign);
        const std::string text = battlesim::describe(campaign, played);
        // A failed campaign is described on stderr, with exit status 1.
        std::fputs(text.c_str(), played.error.empty() ? stdout : stderr);
        return played.error.empty() ? 0 : 1;
    }
    const battlesim::Result result = battlesim::run(options);
    const std::string text = battlesim::describe(options, result);
    std::fputs(text.c_str(), result.started ? stdout : stderr);
    // Winning does not matter to the exit status: a lost battle returns 0. A recording that could
    // not be written returns 1, although the result still goes to stdout.
    return result.started && result.recordError.empty() ? 0 : 1;
}
