#pragma once
// The preload of one battle: the stage's monster skeletons, the equipped weapons' skeletons with
// their extras, the battle screen's textures, four battle sounds and three sheets, one item per
// frame; when done it opens the battle scene. Built after the battle models exist. GL thread only.

#include "scenes/PreloadLists.h"

class BattleCache : public PreloadCache {
public:
    // Auto-released, or null.
    static BattleCache* create();
    ~BattleCache() override;

    bool init() override;
    void update(float dt) override;

    void startCache() override;
    // frames x 100 / total; 100 when there is nothing to load.
    float getPercent() const;
    void finishCache();
    // The JSON path of the equipped weapon's skeleton; null for a model outside the table.
    static const char* getWeaponCache(int weaponId);

    int getFrames() const { return frames_; }

private:
    void initMonsterCache();
    void initWeaponAndSkillCache();
    void initBattleCache();
    void initAudioCache();
    void initPlistCache();
    void addWeaponExtras(int weaponId);

    int frames_ = 0;
};
