#pragma once
// The tutorial dialog played as a player does: its texts tapped on, each highlighted control
// tapped through its hole, the skill of the skill group dragged out onto the field.

#include <functional>
#include <string>

#include "Step.h"

namespace engine {
class TouchTracker;
}

namespace host::playthrough {

// A dialog is on screen (not one paused on its way to another scene).
bool tutorialOnScreen();
// One action of a player on the dialog on screen, when it takes one now; false when there is no
// dialog on screen.
bool playTutorial(engine::TouchTracker& finger);
// Plays the group until it is finished, following it into each scene that it pauses for (a
// scene that takes it up shows it again). With a picture name, that scene's picture is taken
// once it has settled; the group waits meanwhile.
// With `until`, the step ends as soon as it holds (the group may still be held).
Step throughTutorial(const std::string& what, int frames, int pictureScene = -1, const std::string& picture = "",
                     std::function<bool()> until = nullptr);
// Plays the dialog until it highlights the named control (or is gone), so that the next tap
// reaches that control through the hole.
Step tutorialUpTo(const std::string& name, int frames);

}  // namespace host::playthrough
