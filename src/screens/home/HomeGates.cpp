/*
 * Answers, at the moment of a press, whether a feature may open: by the stage the player has
 * reached, or by the state of the account and the server clock. Nothing is cached between calls.
 */
#include "screens/home/HomeGates.h"

#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/AccountSaver.h"
#include "document/MissionStageSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"
#include "net/PlayerService.h"
#include "scenes/SceneManager.h"
#include "ui/ConnectionPopup.h"
#include "ui/PopupMgr.h"

namespace HomeGates {

int getStageId() {
    // A missing saver counts as stage 0, so features that need a stage stay locked.
    const MissionStageSaver* stages = saverOf<MissionStageSaver>();
    return stages != nullptr ? stages->getStageId() : 0;
}

void showLockedToast(int zone) {
    const std::string text = StringManager::getInstance()->getString(TextDefine::COMPETE_ZONE_TO_UNLOCK);
    SceneManager::getInstance()->showToarstView(StringManager::replace(text, MStringUtils::toString(zone), "#", 1));
}

void whenOnline(std::function<void()> open) {
    const AccountSaver* account = saverOf<AccountSaver>();
    const bool registered = account != nullptr && account->getServerUserId() >= 1;
    const bool corrected = CommonServerService::getInstance()->isServerTimeCorrected();
    if (registered && corrected) {
        if (open) open();
        return;
    }
    // With both missing, the registration's answer is the one awaited.
    ConnectionPopup* popup = ConnectionPopup::create(
        registered ? EventDef::CommonService_loadTime : EventDef::PlayerService_getUserId, TextDefine::Connecting, 200);
    if (popup == nullptr) return;
    // Requests just what was missing when the popup was made: with a user id but no corrected
    // time, the time alone is loaded.
    popup->setRequestCallback([registered, corrected] {
        if (!corrected) CommonServerService::getInstance()->init(nullptr, true);
        if (!registered) PlayerService::getInstance()->getUserId();
    });
    // The closure holds its own copy of open, since the answer comes after this function has
    // returned; a failure leaves it uncalled.
    popup->setResponseCallback([open](bool success) {
        if (success && open) open();
    });
    PopupMgr::getInstance()->addPopup(popup, false);
}

}  // namespace HomeGates
