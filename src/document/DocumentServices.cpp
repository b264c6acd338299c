/*
 * Forwards calls from the document layer to whichever sinks are registered at that moment. Each
 * forwarding method first asks available, which drops the call when its pointer is null. The
 * pointers are not owned here, so a sink has to be unregistered before it is destroyed.
 */
#include "document/DocumentServices.h"

#include "base/util/UUIDHelper.h"
#include "engine/base/Log.h"

namespace {
AchievementSink* g_achievements = nullptr;
RedDotSink* g_redDots = nullptr;
StatisticsSink* g_statistics = nullptr;

// A function-local static is built on first use, so a source can be registered even during static
// initialization elsewhere.
std::function<std::string()>& uuidSource() {
    static std::function<std::string()> source;
    return source;
}

// Logs once per service that a call found nobody registered.
bool available(const void* sink, bool& warned, const char* service) {
    if (sink != nullptr) return true;
    if (!warned) {
        QV_LOGW("document: no %s registered; call skipped", service);
        warned = true;
    }
    return false;
}

// These flags are not reset by registering, so a service that is later unregistered is not logged
// a second time.
bool g_warnedAchievements = false;
bool g_warnedRedDots = false;
bool g_warnedStatistics = false;
}  // namespace

void DocumentServices::setAchievements(AchievementSink* sink) { g_achievements = sink; }
void DocumentServices::setRedDots(RedDotSink* sink) { g_redDots = sink; }
void DocumentServices::setStatistics(StatisticsSink* sink) { g_statistics = sink; }

void DocumentServices::setUUIDSource(std::function<std::string()> source) { uuidSource() = std::move(source); }

void DocumentServices::addAchievementExp(int kind, int amount) {
    if (available(g_achievements, g_warnedAchievements, "achievement manager")) g_achievements->addExp(kind, amount);
}

void DocumentServices::checkWeaponRedDot() {
    if (available(g_redDots, g_warnedRedDots, "red-dot manager")) g_redDots->checkWeapon();
}

void DocumentServices::currencyGet(int materialId, int amount, int reason) {
    if (available(g_statistics, g_warnedStatistics, "statistics service"))
        g_statistics->currencyGet(materialId, amount, reason);
}

void DocumentServices::currencyUse(int materialId, int amount, int reason) {
    if (available(g_statistics, g_warnedStatistics, "statistics service"))
        g_statistics->currencyUse(materialId, amount, reason);
}

std::string DocumentServices::newUUID() {
    // Calling an empty std::function would throw, hence the test first.
    if (uuidSource()) {
        // The result is kept because a second call could return a different id.
        std::string fromPlatform = uuidSource()();
        if (!fromPlatform.empty()) return fromPlatform;
    }
    return makeRandomUUID();
}
