#pragma once
// The home town's buildings, reached as a player does: the town dragged until the building's
// sign is well on screen, then a tap on it; or, while a tutorial points at a building, its text
// tapped through and the building tapped through the tutorial's hole.

#include <string>

#include "Step.h"

namespace host::playthrough {

// Taps the building whose sign has that node name ("building_mine"), the town dragged to it first.
Step tapBuilding(const std::string& signName);
// Plays the home scene's tutorial, which points at a building and is tapped through its hole onto
// it; done once the home scene is left. Without a tutorial it fails.
Step followTutorialIntoBuilding(const std::string& what);

}  // namespace host::playthrough
