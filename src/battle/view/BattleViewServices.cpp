/*
 * Keeps the pointer to the installed services and limits the log to one warning per missing part.
 */
#include "battle/view/BattleViewServices.h"

#include <set>

#include "engine/base/Log.h"

namespace {
BattleViewServices*& installed() {
    static BattleViewServices* services = nullptr;
    return services;
}
}  // namespace

BattleViewServices* BattleViewServices::get() { return installed(); }

void BattleViewServices::install(BattleViewServices* services) { installed() = services; }

void reportMissingBattlePart(const std::string& part) {
    static std::set<std::string> reported;
    // insert reports true only for a new name, so repeated requests for a part stay quiet.
    if (reported.insert(part).second)
        QV_LOGW("battle view: no %s registered; the battle is shown without it", part.c_str());
}
