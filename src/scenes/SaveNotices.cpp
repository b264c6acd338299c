#include "scenes/SaveNotices.h"

#include <string>

#include "config/TextDefine.h"
#include "document/GameDocument.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"

namespace {

// The identity of the waiting timer.
const int kTimerTarget = 0;
const char* const kTimerKey = "save_notice";

int textOf(GameDocument::Notice notice) {
    switch (notice) {
        case GameDocument::Notice::LoadedTemporary:
            return TextDefine::SAVE_FROM_TEMPORARY;
        case GameDocument::Notice::LoadedBackup:
            return TextDefine::SAVE_FROM_BACKUP;
        case GameDocument::Notice::NewAfterDamage:
            return TextDefine::SAVE_ALL_DAMAGED;
        case GameDocument::Notice::CannotSave:
            break;
    }
    return TextDefine::SAVE_IMPOSSIBLE;
}

// A scene that the player stays on: the one the scene manager made, running, with no change pending.
bool sceneSettled() {
    const SceneManager* scenes = SceneManager::getInstance();
    const engine::Director* director = engine::Director::getInstance();
    return scenes->getRunningScene() != nullptr && director->getRunningScene() == scenes->getRunningScene() &&
           director->getNextScene() == nullptr && scenes->getCurrentSceneType() != SceneManager::LOADING;
}

void tellWhenSettled() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Saving may have worked again in the meantime: then nothing is left to tell.
    if (!GameDocument::getInstance()->hasNotices()) {
        scheduler->unschedule(&kTimerTarget, kTimerKey);
        return;
    }
    if (!sceneSettled()) return;
    scheduler->unschedule(&kTimerTarget, kTimerKey);
    SaveNotices::show(true);
}

}  // namespace

void SaveNotices::show(bool overlay) {
    std::string text;
    for (const GameDocument::Notice notice : GameDocument::getInstance()->takeNotices())
        text += (text.empty() ? "" : "\n") + StringManager::getInstance()->getString(textOf(notice));
    if (text.empty()) return;
    QV_LOGW("save: the player is told: %s", text.c_str());
    GameMessageBox* box = GameMessageBox::create(text, GameMessageBox::OK_ONLY, nullptr, nullptr);
    if (box == nullptr) {
        QV_LOGE("save: the message box about the save could not be built");
        return;
    }
    box->setName("save_notice");
    PopupMgr::getInstance()->addPopup(box, overlay);
}

void SaveNotices::watch() {
    GameDocument::getInstance()->setSaveFailureListener([] {
        // Not inside the save: the caller may be about to change the scene.
        engine::Director::getInstance()->getScheduler()->schedule(
            &kTimerTarget, kTimerKey, [](float) { tellWhenSettled(); }, 0, engine::kRepeatForever, 0, false);
    });
}
