#include "app/AppDelegate.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/BattleControllerEffects.h"
#include "app/BattleViewLinks.h"
#include "app/GameController.h"
#include "app/GameServices.h"
#include "app/LoadingChainServices.h"
#include "app/ScreenPopups.h"
#include "base/Screen.h"
#include "base/util/EventDef.h"
#include "base/util/FileHelper.h"
#include "base/util/GameClock.h"
#include "battle/model/BattleModelSetup.h"
#include "config/ConfigsManager.h"
#include "document/GameDocument.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/FontFreeType.h"
#include "engine/render/PathParts.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerSetup.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"
#include "net/GameCfgService.h"
#include "platform/PlatformHelper.h"
#include "platform/PlatformServices.h"
#include "scenes/CoverScene.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/home/HomeScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"

namespace {
// Why a font of the package cannot serve, naming the file: missing, no face FreeType opens (empty,
// cut, garbage), a bitmap font's description refused or its page picture missing; empty when it
// can. Faces are opened, nothing is drawn.
std::string fontProblem(const std::string& font) {
    if (!FileHelper::isFileExist(font)) return "the package has no font " + font;
    const std::string unreadable = "the package's font " + font + " cannot be opened";
    if (!font.ends_with(".fnt")) {
        // Any size will do: opening the face at one reads its tables.
        return engine::FontFreeType::createFromFile(font, 16.0f) ? "" : unreadable;
    }
    const std::optional<engine::BMFontConfiguration> config =
        engine::BMFontConfiguration::parse(FileHelper::read(font));
    if (!config) return unreadable;
    for (const std::string& page : config->pages) {
        if (page.empty()) return unreadable;
        const std::string picture = engine::directoryOf(font) + page;
        if (!FileHelper::isFileExist(picture)) {
            return "the package has no page picture " + picture + " of the font " + font;
        }
    }
    return {};
}

// Why the game cannot run on this package (its configuration document damaged, a font
// missing or broken), naming the file; empty when it can.
std::string packageProblem() {
    ConfigsManager::getInstance()->init();
    if (std::string problem = GameCfgService::getInstance()->getPackagedProblem(); !problem.empty()) return problem;
    static const char* const fonts[] = {
#define QV_FONT(name, path) path,
#include "base/assets/Fonts.def"
#undef QV_FONT
    };
    for (const char* font : fonts) {
        if (std::string problem = fontProblem(font); !problem.empty()) return problem;
    }
    return {};
}
}  // namespace

AppDelegate::AppDelegate() : backgroundTime_(0) {}

AppDelegate::~AppDelegate() { engine::AudioEngine::current().end(); }

void AppDelegate::onGLContextAttributes() {
    engine::Application::setGLContextAttributes(engine::GLContextAttributes{});
}

bool AppDelegate::onLaunch() {
    if (const std::string problem = packageProblem(); !problem.empty()) {
        QV_LOGE("start: %s; the game does not start on this package", problem.c_str());
        return false;
    }
    PlatformHelper::initException();
    // The services the lower layers call up through, registered before any document exists.
    PlatformServices::registerAll();
    ManagerSetup::registerDocumentSinks();
    BattleModelSetup::registerServices();
    BattleControllerEffects::install();
    BattleViewLinks::install();
    GameServices::registerAll();
    // The screens of each area into the scene shells, and the popups the UI kit opens by kind.
    HomeScreens::registerAll();
    CampaignScreens::registerAll();
    ProgressionScreens::registerAll();
    ScreenPopups::registerAll();
    CommonServerService::getInstance();
    UIDataCache::getInstance();
    RedDotMgr::getInstance();
    PopupMgr::getInstance();
    SceneManager::getInstance();
    StringManager::getInstance()->setCoverSceneRestart(
        [] { SceneManager::getInstance()->goScene(SceneManager::COVER, true); });
    CoverScene::setLoadFinishedSource([] { return GameController::getInstance()->isLoadFinished(); });

    engine::Director* director = engine::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    const engine::Size window = director->getWindowSize();
    Screen* screen = Screen::init(window.width, window.height);
    director->setDesignResolutionSize(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight(),
                                      engine::ResolutionPolicy::NoBorder);
    PlatformHelper::setIsNotch(false);
    PlatformHelper::initPurchase();
    GameController::getInstance()->init();
    SceneManager::getInstance()->goScene(SceneManager::COVER, true);
    if (SceneManager::getInstance()->getRunningScene() == nullptr) {
        // Nothing else would ever show: a black screen for good.
        QV_LOGE("start: the cover scene could not be built; the game does not start");
        return false;
    }
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::current().pauseBackgroundMusic();
    engine::AudioEngine::current().pauseAllEffects();
    backgroundTime_ = GetCurrentSeconds();
    // A save that failed earlier (a full disk) gets another chance before the game may be killed.
    GameDocument::getInstance()->saveIfUnsaved();
}

void AppDelegate::onEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::current().resumeBackgroundMusic();
    engine::AudioEngine::current().resumeAllEffects();
    const int64_t now = GetCurrentSeconds();
    if (backgroundTime_ != 0 && std::llabs(now - backgroundTime_) > STALE_SECONDS) {
        CommonServerService* server = CommonServerService::getInstance();
        server->setServerTimeInvalid();
        LoadingChainServices::get().requestServerTime([] {});  // joins a sync that is still running
    }
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::SYS_ENTER_FOREGROUND);
    PlatformHelper::announceCompletedVideo();
    GameEventMgr::getInstance()->addWeeklyMissionExp(1, 1);
}
