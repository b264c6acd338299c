#include "PlayThrough.h"

#include "GameSteps.h"
#include "Segments.h"
#include "net/RequestUtil.h"

namespace host::playthrough {

namespace {
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? std::string("none") : text;
}
}  // namespace

std::unique_ptr<ScriptRunner> makePlayThrough(const std::string& pictureDir,
                                              std::function<bool(const std::string& path)> camera) {
    ScriptRunner::Settings settings;
    settings.pictureDir = pictureDir;
    settings.camera = std::move(camera);
    settings.onTop = onTopNow;
    const RequestUtil::Timeouts timeouts = RequestUtil::getInstance()->getTimeouts();
    settings.requestSeconds = requestAllowanceSeconds(timeouts.total, timeouts.connect, timeouts.lowSpeedTime);
    return std::make_unique<ScriptRunner>(playOrder(), std::move(settings));
}

std::string describeSegments() {
    std::string text;
    std::vector<std::string> waiting;
    for (const Segment& segment : playOrder()) {
        text += "  " + segment.name + ": " + joined(segment.pictures()) + "\n";
        for (const std::string& step : segment.waitingSteps()) waiting.push_back(segment.name + "/" + step);
    }
    text += "  steps waiting for their screen: " + joined(waiting) + "\n";
    return text;
}

}  // namespace host::playthrough
