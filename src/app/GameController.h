#pragma once
// The loading chain: server time, configuration, player document, managers and repairs of saved
// state, player registration; its end sets the load-finished flag that the cover scene waits
// for. Each step is started by the callback of the one before. GL thread only.

#include <string>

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
    // The cloud copy of the document from the social data transport.
    void onDataLoaded(bool ok, const std::string& body);

private:
    GameController() = default;
    bool loadFinished_ = false;
};
