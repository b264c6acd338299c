/*
 * Small adapters that let lower layers reach the scenes, the cloud service and the store without
 * depending on them. Each holds no state and forwards its calls to singletons or static helpers.
 * registerAll() hands out plain pointers to the file's static objects, and unregisterAll() sets
 * the same four hooks back to null, so a hook added to one belongs in the other.
 */
#include "app/GameServices.h"

#include "app/GameController.h"
#include "battle/model/BattleServices.h"
#include "net/DocumentService.h"
#include "platform/PlatformHelper.h"
#include "platform/PlatformUi.h"
#include "scenes/SceneManager.h"
#include "screens/home/EventPageMgr.h"
#include "ui/UiServices.h"

namespace {

class CoverRestart : public DocumentRestart {
public:
    void restartWithLoadedDocument() override {
        // The chain is entered at its document step, because the document is already in memory. It
        // runs before the scene change, so the savers and managers are renewed by the time the
        // cover scene is asked for.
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
    // Goes to the event pages' own manager, unlike the other calls here.
    void removeEventPage(int eventId) override { EventPageMgr::getInstance()->remove(eventId); }
    void showNetworkError() override { SceneManager::getInstance()->showNetworkError(); }
};

// The rate-us box's OK opens the store's rating page.
class StoreRating : public RatingService {
public:
    void rate() override { PlatformHelper::rate(); }
};

CoverRestart g_restart;
CloudUpload g_upload;
ScenePlatformUi g_platformUi;
StoreRating g_rating;

}  // namespace

void GameServices::registerAll() {
    DocumentService::setRestart(&g_restart);
    BattleServices::setDocumentUpload(&g_upload);
    PlatformUiHooks::set(&g_platformUi);
    UiServices::setRatingService(&g_rating);
}

void GameServices::unregisterAll() {
    DocumentService::setRestart(nullptr);
    BattleServices::setDocumentUpload(nullptr);
    PlatformUiHooks::set(nullptr);
    UiServices::setRatingService(nullptr);
}
