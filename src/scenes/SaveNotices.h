#pragma once
// What the player is told about the save, in the game's message box "save_notice": the cover tells
// what the start-up found; after the cover, a save that starts failing is told on the scene the
// player is on, once until saving has worked again. GL thread only.

class SaveNotices {
public:
    // The document's notices, taken and shown in one box on the current scene (none: no box). An
    // overlay shows at once over the popups that are open.
    static void show(bool overlay);
    // From now on a save that starts failing is told at the next frame that has a scene of its own
    // running (not during a scene change, nor on the battle loading screen, which passes on to the
    // battle by itself). Calling it again changes nothing.
    static void watch();
};
