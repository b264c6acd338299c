#include "app/ScreenPopups.h"

#include "engine/base/Log.h"
#include "screens/progression/RechargePopup.h"
#include "ui/UiServices.h"

namespace {

class AreaPopupFactory : public ScreenPopupFactory {
public:
    PopupBase* createRechargePopup() override { return RechargePopup::create(); }
    PopupBase* createDailySignPopup() override { return missing("daily sign-in"); }
    PopupBase* createGameEventPopup(int) override { return missing("event"); }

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
