#pragma once
// A player's finger in a battle: holds on the field aiming at the monster nearest the wall, drags
// each skill that is ready onto it now and then, and once taps the weapon switch, until the
// battle ends. Writes the battle's picture part way.

#include <string>
#include <vector>

#include "Step.h"

namespace host::playthrough {

// The longest a battle may take, in frames of 1/60 s.
constexpr int BATTLE_FRAMES = 60 * 60 * 5;

// No picture for an empty name.
Step fightBattle(const std::string& pictureName, int pictureFrame);
// From the loading scene through the fought battle to its result page, tapped on; with
// `pictures` the loading, the battle and the result are taken.
std::vector<Step> battleToResult(bool pictures);

// The battle's result page has counted its figures and waits for the tap.
bool battleResultSettled();

}  // namespace host::playthrough
