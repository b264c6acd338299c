#include "TutorialSteps.h"

#include <memory>
#include <optional>
#include <string>

#include "NodeFinder.h"
#include "Steps.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"
#include "ui/PopupMgr.h"
#include "ui/TutorialDialog.h"

namespace host::playthrough {

namespace {
constexpr int TUTORIAL_FINGER = 8;
// Frames a player takes between two taps on the dialog, so that its animations show.
constexpr int TAP_EVERY = 40;
// How far right of the skill button the skill is dropped.
constexpr float SKILL_DROP = 420.0f;

TutorialDialog* dialogOnScreen() {
    auto* dialog = dynamic_cast<TutorialDialog*>(SceneManager::getInstance()->getTutorialNode());
    return dialog != nullptr && dialog->getParent() != nullptr ? dialog : nullptr;
}

engine::Vec2 holeCentre(TutorialDialog* dialog) {
    const engine::Rect hole = dialog->getHoleRect();
    return dialog->convertToWorldSpace(engine::Vec2(hole.getMidX(), hole.getMidY()));
}

// The highlighted control lies under the named node.
bool holeOver(TutorialDialog* dialog, const std::string& name) {
    engine::Node* node = findNamed(name);
    if (node == nullptr || !dialog->isFocusShown()) return false;
    const engine::Vec2 centre = worldCentre(node);
    const engine::Vec2 local = dialog->convertToNodeSpace(centre);
    return dialog->getHoleRect().containsPoint(local);
}

// "group 7 at focus 8, paused off screen", for a failure.
std::string whereTutorialIs() {
    auto* dialog = dynamic_cast<TutorialDialog*>(SceneManager::getInstance()->getTutorialNode());
    if (dialog == nullptr) return "no tutorial held";
    // The copy holds a reference on each node.
    const TutorialDialog::FocusNodes nodes = dialog->getFocusNodes();
    for (engine::Node* node : nodes) node->release();
    return "group " + std::to_string(dialog->getGroupId()) + " at focus " + std::to_string(dialog->getFocusIndex()) +
           " of " + std::to_string(nodes.size()) +
           (dialog->getParent() != nullptr ? ", on screen" : ", paused off screen");
}

int g_wait = 0;
// Where the last tap through a hole went, and in which scene.
struct HoleTap {
    engine::Vec2 at;
    int scene = -1;
};
std::optional<HoleTap> g_lastHole;

// A paused dialog waits for the scene that its last tap leads to; when a popup took that tap
// (a shortage shown by an upgrade the player cannot pay), the scene of the tap stays and the
// player taps the same control again once the popup has gone. Another scene (one loading, or
// the one led to) is not tapped.
struct PausedWait {
    int scene = -1;
    float since = 0;
};
constexpr int RETAP_FRAMES = 90;
}  // namespace

bool tutorialOnScreen() { return dialogOnScreen() != nullptr; }

bool playTutorial(engine::TouchTracker& finger) {
    TutorialDialog* dialog = dialogOnScreen();
    if (dialog == nullptr) return false;
    if (++g_wait < TAP_EVERY) return true;
    g_wait = 0;
    if (dialog->isFocusShown() && dialog->isAccepting()) {
        const engine::Vec2 from = holeCentre(dialog);
        if (dialog->getGroupId() == TutorialDialog::GROUP_SKILL_DRAG) {
            const engine::Vec2 to(from.x + SKILL_DROP, from.y);
            finger.began(TUTORIAL_FINGER, from);
            finger.moved(TUTORIAL_FINGER, engine::Vec2((from.x + to.x) / 2, from.y));
            finger.moved(TUTORIAL_FINGER, to);
            finger.ended(TUTORIAL_FINGER, to);
        } else {
            finger.tap(from, TUTORIAL_FINGER);
            g_lastHole = HoleTap{from, SceneManager::getInstance()->getCurrentSceneType()};
        }
        return true;
    }
    // Finishes the typing, shows the next text or opens the next hole.
    finger.tap(dialog->convertToWorldSpace(engine::Vec2(0, 0)), TUTORIAL_FINGER);
    return true;
}

Step throughTutorial(const std::string& what, int frames, int pictureScene, const std::string& picture,
                     std::function<bool()> until) {
    auto settled = std::make_shared<int>(0);
    auto paused = std::make_shared<PausedWait>();
    Step step{"tutorial-" + what,
              [what, frames, pictureScene, picture, settled, paused, until = std::move(until)](StepContext& context) {
                  if (until && until()) return StepState::Done;
                  if (!picture.empty() && *settled >= 0 &&
                      SceneManager::getInstance()->getCurrentSceneType() == pictureScene) {
                      // The scene settles before its picture; the dialog waits meanwhile.
                      if (++*settled < SETTLE_FRAMES) return StepState::Running;
                      *settled = -1;
                      if (!context.camera(picture + ".png")) return context.fail("the picture " + picture + ".png");
                  }
                  SceneManager* scenes = SceneManager::getInstance();
                  if (playTutorial(context.finger)) {
                      paused->scene = -1;
                  } else {
                      if (scenes->getTutorialNode() == nullptr) return StepState::Done;
                      // Paused between two scenes, the dialog is held off screen.
                      const int scene = scenes->getCurrentSceneType();
                      if (scene != paused->scene) {
                          paused->scene = scene;
                          paused->since = context.frames;
                      } else if (context.frames - paused->since >= RETAP_FRAMES && g_lastHole &&
                                 g_lastHole->scene == scene && PopupMgr::getInstance()->getTopPopup() == nullptr) {
                          context.finger.tap(g_lastHole->at, TUTORIAL_FINGER);
                          paused->since = context.frames;
                      }
                  }
                  if (context.frames >= static_cast<float>(frames))
                      return context.fail("the " + what + " tutorial to end (" + whereTutorialIs() + ")");
                  return StepState::Running;
              }};
    if (!picture.empty()) step.picture = picture + ".png";
    return step;
}

Step tutorialUpTo(const std::string& name, int frames) {
    return {"tutorial-up-to-" + name, [name, frames](StepContext& context) {
                TutorialDialog* dialog = dialogOnScreen();
                if (dialog == nullptr || holeOver(dialog, name)) return StepState::Done;
                if (dialog->isFocusShown() && dialog->isAccepting() && !holeOver(dialog, name))
                    return context.fail("the tutorial to highlight " + name);
                playTutorial(context.finger);
                if (context.frames >= static_cast<float>(frames))
                    return context.fail("the tutorial to highlight " + name);
                return StepState::Running;
            }};
}

}  // namespace host::playthrough
