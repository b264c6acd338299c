#pragma once
// The loading chain: server time, configuration, player document, managers and repairs of saved
// state, player registration; its end sets the load-finished flag that the cover scene waits
// for. Each step is started by the callback of the one before. GL thread only.

class GameController {
public:
    static GameController* getInstance();

    bool isLoadFinished() const { return loadFinished_; }

    void init();
    void onSettingLoaded();
    void onConfigLoaded();
    void onDocumentLoaded();
    void onPlayerRegistered();
    // The repairs of saved state, in memory only.
    void check();

private:
    GameController() = default;
    bool loadFinished_ = false;
};
