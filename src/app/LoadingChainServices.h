#pragma once
// The online steps of the loading chain: the configuration registry, the server time, the
// configuration update, the player registration and the ranking. The game's side is the request
// layer's services, whose failed transports are the chain's own offline path (the configuration
// from the writable copy, else the package; the player unregistered). Tests install recording
// sides.

#include <functional>

class LoadingChainServices {
public:
    virtual ~LoadingChainServices() = default;
    // The configuration registry and the texts of the current language.
    virtual void initConfig() = 0;
    // Asks for the server time; the callback runs whether it succeeds or not.
    virtual void requestServerTime(std::function<void()> callback) = 0;
    // Brings the configuration up to date and loads it; the callback runs once a configuration
    // has loaded (never when none could be loaded).
    virtual void updateConfig(std::function<void()> callback) = 0;
    // Registers the player; the callback gets whether it worked.
    virtual void loadPlayer(std::function<void(bool)> callback) = 0;
    virtual void initRanking() = 0;

    // The installed side (null: the game's). The caller keeps ownership.
    static void install(LoadingChainServices* services);
    static LoadingChainServices& get();
};

// CommonServerService, GameCfgService, PlayerService and RankService.
class GameChainServices : public LoadingChainServices {
public:
    void initConfig() override;
    void requestServerTime(std::function<void()> callback) override;
    void updateConfig(std::function<void()> callback) override;
    void loadPlayer(std::function<void(bool)> callback) override;
    void initRanking() override;
};
