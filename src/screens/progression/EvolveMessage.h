#pragma once
// The message that sends the player to a weapon's evolve page: the text's first "#1" names the
// evolved weapon, and OK opens the upgrade scene on the evolve tab (back returns here).

class GameMessageBox;

namespace EvolveMessage {
GameMessageBox* show(int textId, int weaponNameId);
}
