/*
 * Calls the given factory method and queues the popup it returns; a missing factory and a null
 * popup end alike, with a warning and false.
 */
#include "screens/home/FactoryPopups.h"

#include "engine/base/Log.h"
#include "ui/PopupMgr.h"
#include "ui/UiServices.h"

namespace FactoryPopups {

bool open(Maker make, const char* what, bool overlay) {
    ScreenPopupFactory* factory = UiServices::popupFactory();
    PopupBase* popup = factory != nullptr ? (factory->*make)() : nullptr;
    if (popup == nullptr) {
        QV_LOGW("home: the %s popup is not available", what);
        return false;
    }
    PopupMgr::getInstance()->addPopup(popup, overlay);
    return true;
}

}  // namespace FactoryPopups
