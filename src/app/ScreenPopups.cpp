#include "app/ScreenPopups.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "screens/home/DailySignPopup.h"
#include "screens/home/GameEventPopup.h"
#include "ui/UiServices.h"

namespace {

class AreaPopupFactory : public ScreenPopupFactory {
public:
    PopupBase* createRechargePopup() override { return missing("recharge"); }
    PopupBase* createDailySignPopup() override { return engine::createAutoreleased<DailySignPopup>(); }
    PopupBase* createGameEventPopup(int eventId) override { return GameEventPopup::create(eventId); }

private:
    static PopupBase* missing(const char* what) {
        QV_LOGW("screens: the %s popup is not built yet", what);
        return nullptr;
    }
};

AreaPopupFactory g_popups;

}  // namespace

void ScreenPopups::registerAll() { UiServices::setPopupFactory(&g_popups); }

void ScreenPopups::unregisterAll() { UiServices::setPopupFactory(nullptr); }
