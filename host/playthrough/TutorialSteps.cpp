#include "TutorialSteps.h"

#include <memory>

#include "NodeFinder.h"
#include "Steps.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"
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

int g_wait = 0;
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
        }
        return true;
    }
    // Finishes the typing, shows the next text or opens the next hole.
    finger.tap(dialog->convertToWorldSpace(engine::Vec2(0, 0)), TUTORIAL_FINGER);
    return true;
}

Step throughTutorial(const std::string& what, int frames, int pictureScene, const std::string& picture) {
    auto settled = std::make_shared<int>(0);
    Step step{"tutorial-" + what, [what, frames, pictureScene, picture, settled](StepContext& context) {
                  if (!picture.empty() && *settled >= 0 &&
                      SceneManager::getInstance()->getCurrentSceneType() == pictureScene) {
                      // The scene settles before its picture; the dialog waits meanwhile.
                      if (++*settled < SETTLE_FRAMES) return StepState::Running;
                      *settled = -1;
                      if (!context.camera(picture + ".png")) return context.fail("the picture " + picture + ".png");
                  }
                  if (!playTutorial(context.finger)) return StepState::Done;
                  if (context.frames >= static_cast<float>(frames))
                      return context.fail("the " + what + " tutorial to end");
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
