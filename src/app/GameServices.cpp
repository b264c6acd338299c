#include "app/GameServices.h"

#include "app/GameController.h"
#include "battle/model/BattleServices.h"
#include "net/DocumentService.h"
#include "platform/PlatformUi.h"
#include "scenes/SceneManager.h"
#include "screens/home/EventPageMgr.h"

namespace {

class CoverRestart : public DocumentRestart {
public:
    void restartWithLoadedDocument() override {
        GameController::getInstance()->onDocumentLoaded();
        SceneManager::getInstance()->goScene(SceneManager::COVER, true);
    }
};

class CloudUpload : public DocumentUpload {
public:
    void uploadDocument(bool force) override { DocumentService::getInstance()->uploadDocument(force); }
};

// What the purchase flow and the account wrappers show, through the scene manager.
class ScenePlatformUi : public PlatformUi {
public:
    void showToast(const std::string& text) override { SceneManager::getInstance()->showToarstView(text); }
    void showRewards(const ItemAmounts& items, int titleTextId) override {
        SceneManager::getInstance()->showRewards(items, titleTextId, nullptr);
    }
    void removeEventPage(int eventId) override { EventPageMgr::getInstance()->remove(eventId); }
    void showNetworkError() override { SceneManager::getInstance()->showNetworkError(); }
};

CoverRestart g_restart;
CloudUpload g_upload;
ScenePlatformUi g_platformUi;

}  // namespace

void GameServices::registerAll() {
    DocumentService::setRestart(&g_restart);
    BattleServices::setDocumentUpload(&g_upload);
    PlatformUiHooks::set(&g_platformUi);
}

void GameServices::unregisterAll() {
    DocumentService::setRestart(nullptr);
    BattleServices::setDocumentUpload(nullptr);
    PlatformUiHooks::set(nullptr);
}
