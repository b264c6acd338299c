#pragma once
// Gives the battle model's shake and slow-motion requests to the battle controller of their
// battle index. The start-up installs it once; the model itself links no drawing.

class BattleControllerEffects {
public:
    // Installs the forwarding handler into BattleEffects (again: nothing changes).
    static void install();
    // Removes it; the model's requests then do nothing.
    static void uninstall();
};
