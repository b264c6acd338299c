#pragma once
// The tutorial dialog played as a player does: its texts tapped on, each highlighted control
// tapped through its hole, the skill of the skill group dragged out onto the field.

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
// Plays the dialog on screen until it is gone or paused for the next scene; nothing without one.
// A group that goes on in another scene is followed there; with a picture name, that scene's
// picture is taken once it has settled.
Step throughTutorial(const std::string& what, int frames, int pictureScene = -1, const std::string& picture = "");
// Plays the dialog until it highlights the named control (or is gone), so that the next tap
// reaches that control through the hole.
Step tutorialUpTo(const std::string& name, int frames);

}  // namespace host::playthrough
