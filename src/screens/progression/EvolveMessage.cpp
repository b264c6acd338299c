/*
 * Builds a message box with one OK button that leads to the evolve tab, and puts it on the popup
 * manager.
 */
#include "screens/progression/EvolveMessage.h"

#include "config/TextDefine.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"
#include "ui/UiServices.h"

namespace EvolveMessage {

GameMessageBox* show(int textId, int weaponNameId) {
    StringManager* strings = StringManager::getInstance();
    const std::string text =
        StringManager::replace(strings->getString(textId), strings->getWeaponName(weaponNameId), "#1", 1);
    GameMessageBox* box = GameMessageBox::create(
        text, GameMessageBox::OK_ONLY,
        [](GameMessageBox*) {
            // Both indexes are stored before goScene, so the scene being opened can already read
            // them. Without a scene host they are still stored, but no scene opens.
            UIDataCache::getInstance()->setUpgradeIndex(0);
            UIDataCache::getInstance()->setWeaponUpgradeTabIdx(2);
            if (SceneHost* host = UiServices::sceneHost()) host->goScene(SceneManager::UPGRADE, true);
        },
        nullptr);
    // The caller gets null and no popup is added.
    if (box == nullptr) return nullptr;
    box->setOkText(strings->getString(TextDefine::EVOLVE), 2, 0xFFFFFF, 30);
    PopupMgr::getInstance()->addPopup(box, true);
    return box;
}

}  // namespace EvolveMessage
