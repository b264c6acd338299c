/*
 * Lets the UI kit open popups whose classes it does not know, through one stateless factory
 * registered as a plain pointer.
 */
#include "app/ScreenPopups.h"

#include "engine/base/Ref.h"
#include "screens/home/DailySignPopup.h"
#include "screens/home/GameEventPopup.h"
#include "screens/progression/RechargePopup.h"
#include "ui/UiServices.h"

namespace {

class AreaPopupFactory : public ScreenPopupFactory {
public:
    PopupBase* createRechargePopup() override { return RechargePopup::create(); }
    // This popup is made by the engine's helper and comes back autoreleased, so a caller that
    // wants to keep it must retain it or add it to a parent.
    PopupBase* createDailySignPopup() override { return engine::createAutoreleased<DailySignPopup>(); }
    PopupBase* createGameEventPopup(int eventId) override { return GameEventPopup::create(eventId); }
};

AreaPopupFactory g_popups;

}  // namespace

void ScreenPopups::registerAll() { UiServices::setPopupFactory(&g_popups); }

void ScreenPopups::unregisterAll() { UiServices::setPopupFactory(nullptr); }
