#pragma once
// Keeps the current battle's preload (and with it what it loaded) alive after the loading scene
// has gone, until the next battle's preload takes its place.

class BattleCache;

class CacheManager {
public:
    static CacheManager* getInstance();

    // Takes a reference on the new preload, then lets the previous one go.
    void retainBattleCache(BattleCache* cache);
    void releaseBattleCache() { retainBattleCache(nullptr); }
    BattleCache* getBattleCache() const { return held_; }

    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;

private:
    CacheManager() = default;
    ~CacheManager();

    BattleCache* held_ = nullptr;  // one reference owned
};
