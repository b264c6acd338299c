/*
 * Hands the document layer its achievement and weapon red-dot receivers.
 */
#include "managers/ManagerSetup.h"

#include "document/DocumentServices.h"
#include "managers/AchievementMgr.h"
#include "managers/ManagerHooks.h"

namespace {

// Asks ManagerHooks on each call, so the real red-dot checks may be registered, replaced or
// removed after this sink is installed.
class WeaponRedDotForwarder : public RedDotSink {
public:
    void checkWeapon() override { ManagerHooks::redDots().checkWeapon(); }
};

}  // namespace

void ManagerSetup::registerDocumentSinks() {
    // Static because the document services receive its address, which must stay valid after this
    // function returns.
    static WeaponRedDotForwarder redDots;
    DocumentServices::setAchievements(AchievementMgr::getInstance());
    DocumentServices::setRedDots(&redDots);
}
