/*
 * Builds the two segments that start from the home scene: a first visit that ends in the command
 * centre, and a tour of languages, town and settings that ends back at home with no popup. Steps
 * that can't know how many taps are needed check for their goal on each tick and tap again at a
 * fixed interval until it is reached. Positions are worked out when a tap is due, since scenes and
 * popups are replaced during the run.
 */
#include <optional>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "engine/core/Director.h"
#include "engine/core/TouchTracker.h"
#include "scenes/CoverScene.h"
#include "scenes/HomeScene.h"
#include "scenes/HomeScreenParts.h"
#include "scenes/SceneManager.h"
#include "screens/home/HeadPopup.h"
#include "screens/home/HonorDetailView.h"
#include "screens/home/MetalItem.h"
#include "screens/home/SettingPopup.h"
#include "screens/home/VipDetailView.h"
#include "ui/TutorialDialog.h"

namespace host::playthrough {

namespace {

constexpr int TAP_GAP_FRAMES = 20;
constexpr int TUTORIAL_FRAMES = 60 * 20;
constexpr int COVER_FRAMES = 60 * 60;
constexpr int FOLLOW_FINGER = 3;

engine::Vec2 windowCentre() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(window.width / 2, window.height / 2);
}

// Null while another kind of scene runs, for example the cover; commandCentre() turns that into an
// empty position.
HomeScreenParts* homeParts() {
    auto* home = dynamic_cast<HomeScene*>(SceneManager::getInstance()->getRunningScene());
    return home != nullptr ? home->getParts() : nullptr;
}

// The town's command-centre building, while the town is on screen.
std::optional<engine::Vec2> commandCentre() {
    HomeScreenParts* parts = homeParts();
    engine::Node* building = parts != nullptr ? parts->getStageNode() : nullptr;
    if (building == nullptr) return std::nullopt;
    return worldCentre(building);
}

// A new player's first visit: the tutorial talks, then points at the command centre; the player
// taps on through it and then the building (without a tutorial, the building at once).
Step followTutorialIntoTheCommandCentre() {
    return {"tap-through-the-tutorial-into-the-command-centre", [](StepContext& context) {
                // Comes before the time limit, so reaching the scene on the very last frame still
                // counts as success.
                if (SceneManager::getInstance()->getCurrentSceneType() == SceneManager::MAIN) return StepState::Done;
                if (context.frames >= TUTORIAL_FRAMES) return context.fail("the command centre to open");
                // Taps fall on ticks 0, 20, 40 and so on. The building is looked up on those ticks
                // alone, and a missing one fails immediately, so the town has to be up before this
                // step starts.
                if (context.tick % TAP_GAP_FRAMES != 0) return StepState::Running;
                const std::optional<engine::Vec2> building = commandCentre();
                if (!building) return context.fail("the home town's command centre");
                auto* dialog = dynamic_cast<TutorialDialog*>(SceneManager::getInstance()->getTutorialNode());
                // With a dialog that shows no focus the tap goes to the window's centre to move
                // the talk on; with a focus, or with no dialog at all, it goes to the building.
                const bool pointing = dialog == nullptr || dialog->isFocusShown();
                context.finger.tap(pointing ? *building : windowCentre(), FOLLOW_FINGER);
                return StepState::Running;
            }};
}

Step waitCoverAndStart() {
    return {"start-again-at-the-cover", [](StepContext& context) {
                auto* cover = dynamic_cast<CoverScene*>(SceneManager::getInstance()->getRunningScene());
                if (SceneManager::getInstance()->getCurrentSceneType() == SceneManager::HOME) return StepState::Done;
                // Both limits must have passed. Frames can run faster than real time: if 3600
                // frames take 10 seconds and the request allowance is 30, the step keeps waiting
                // until 30 seconds are over, so a slow server answer is not cut off.
                if (context.frames >= COVER_FRAMES && context.realSeconds >= context.requestSeconds)
                    return context.fail("the cover scene to offer to start");
                // Repeats every 20 ticks while the cover is ready, so a tap that has no effect is
                // followed by another. A cover that is still loading is left alone.
                if (cover != nullptr && cover->isReady() && context.tick % TAP_GAP_FRAMES == 0)
                    context.finger.tap(windowCentre(), FOLLOW_FINGER);
                return StepState::Running;
            }};
}

// The medal's lower part, clear of the head button above it.
std::optional<engine::Vec2> settingsMedal() {
    // Empty unless the settings are the top popup and have a medal, so a popup lying over them
    // yields no position.
    auto* settings = dynamic_cast<SettingPopup*>(PopupMgr::getInstance()->getTopPopup());
    MetalItem* medal = settings != nullptr ? settings->getMedal() : nullptr;
    if (medal == nullptr) return std::nullopt;
    // Half the width across and 10 units up from the bottom edge in the medal's own space, then
    // converted to the world coordinates that taps use.
    return medal->convertToWorldSpace(engine::Vec2(medal->getContentSize().width / 2, 10));
}

// Expects the home scene with its settings button within reach, and leaves the game settled at
// home again, which lets two calls follow each other.
std::vector<Step> pickLanguage(const std::string& entry) {
    return {
        tapNode("settings"), waitPopup<SettingPopup>("the settings"),
        tapNode("language"), tapNode(entry),
        waitCoverAndStart(), settle(),
    };
}

}  // namespace

Segment homeSegment() {
    return {"home",
            {
                settle(),
                picture("home"),
                followTutorialIntoTheCommandCentre(),
                waitScene(SceneManager::MAIN),
                // The command centre goes on with the paused tutorial; the campaign segment follows it.
                settle(),
                picture("command_centre"),
            }};
}

Segment homeTourSegment() {
    // The language steps go in first, 6 for each entry and 12 in all. The second entry is the
    // language in which the rest of the tour and its pictures run.
    std::vector<Step> steps;
    // The language changes and back; each change starts the game again at the cover.
    for (const char* entry : {"language_2", "language_0"}) {
        for (Step& step : pickLanguage(entry)) steps.push_back(std::move(step));
    }
    // Each return to the settings is awaited before the next tap, because that tap's target
    // belongs to the settings popup and not to the one just closed.
    const std::vector<Step> tour = {
        dragNode(
            "town", [] { return std::optional<engine::Vec2>(windowCentre() + engine::Vec2(-300, 0)); }, 20),
        settle(),
        tapNode("settings"),
        waitPopup<SettingPopup>("the settings"),
        settle(),
        picture("settings"),
        tapNode("head"),
        waitPopup<HeadPopup>("the head icon choice"),
        tapNode("head_icon_4"),
        settle(),
        picture("head_icons"),
        tapNode("ok"),
        waitPopup<SettingPopup>("the settings again"),
        tapNode("vip"),
        waitPopup<VipDetailView>("the VIP details"),
        tapNode("vip_right"),
        settle(),
        picture("vip"),
        tapNode("back"),
        waitPopup<SettingPopup>("the settings after the VIP details"),
        tapAt("the settings' medal", settingsMedal),
        waitPopup<HonorDetailView>("the honour table"),
        settle(),
        picture("honour"),
        backKey(),
        waitPopup<SettingPopup>("the settings after the honour table"),
        tapNode("close"),
        waitNoPopup(),
    };
    for (const Step& step : tour) steps.push_back(step);
    return {"home_tour", steps};
}

}  // namespace host::playthrough
