#include "scenes/UpgradeScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"

const char* UpgradeScene::pageName(int upgradeIndex) {
    switch (upgradeIndex) {
        case 0:
            return "weapon upgrade page";
        case 1:
            return "skill upgrade page";
        case 2:
            return "accessory upgrade page";
        default:
            return "upgrade page (no page for this index)";
    }
}

UpgradeScene::UpgradeScene()
    : MenuScene(MenuScene::menuSetup(SceneManager::UPGRADE, TextDefine::UPGRADE,
                                     pageName(UIDataCache::getInstance()->getUpgradeIndex()))) {}
