/*
 * Puts together the script runner for a new or a returning player and describes what it will play.
 * The runner and the description take their segments from the same function, so the printed list
 * matches what is run.
 */
#include "PlayThrough.h"

#include "GameSteps.h"
#include "Segments.h"
#include "net/RequestUtil.h"
#include "ui/LayoutCheck.h"

namespace host::playthrough {

namespace {
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    // The separator is put before each name but the first: "home" and "vip" give "home, vip".
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? std::string("none") : text;
}

std::vector<Segment> segmentsOf(Player player) { return player == Player::New ? playOrder() : returningPlayOrder(); }
}  // namespace

std::unique_ptr<ScriptRunner> makePlayThrough(const std::string& pictureDir,
                                              std::function<bool(const std::string& path)> camera, Player player,
                                              bool layoutProblemsFail) {
    ScriptRunner::Settings settings;
    settings.pictureDir = pictureDir;
    settings.camera = std::move(camera);
    // Handed over as a function, so the layout is checked when the runner calls it and not here.
    settings.layoutCheck = layoutProblemsNow;
    settings.layoutProblemsFail = layoutProblemsFail;
    settings.onTop = onTopNow;
    // Read once, when the runner is made; timeouts changed afterwards don't alter its allowance
    // for requests.
    const RequestUtil::Timeouts timeouts = RequestUtil::getInstance()->getTimeouts();
    settings.requestSeconds = requestAllowanceSeconds(timeouts.total, timeouts.connect, timeouts.lowSpeedTime);
    return std::make_unique<ScriptRunner>(segmentsOf(player), std::move(settings));
}

std::string describeSegments(Player player) {
    std::string text;
    for (const Segment& segment : segmentsOf(player))
        text += "  " + segment.name + ": " + joined(segment.pictures()) + "\n";
    return text;
}

std::vector<std::string> layoutProblemsNow() {
    std::vector<std::string> lines;
    for (const LayoutProblem& problem : LayoutCheck::checkRunningScene()) lines.push_back(problem.describe());
    return lines;
}

}  // namespace host::playthrough
