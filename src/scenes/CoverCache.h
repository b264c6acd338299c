#pragma once
// The start-up preload: the menu screens' textures, four menu skeletons, three sounds and three
// sprite sheets (609 items), loaded while the cover scene shows, as many per frame as fit in
// 30 ms (at least one). One instance for the whole run. GL thread only.

#include <cstdint>

#include "scenes/PreloadLists.h"

class CoverCache : public PreloadCache {
public:
    static constexpr uint64_t FRAME_BUDGET_MS = 30;

    static CoverCache* getInstance();

    bool init() override;
    void update(float dt) override;

    // loaded x 100 / total; 100 exactly once everything is loaded.
    float getPercent() const;
    // Stops the loading; the update calls it once every item is loaded.
    void finishCache();
    // Gives back the textures, sheets and skeleton data; sounds stay. Harmless when repeated.
    void releaseCache();

    uint64_t getLoaded() const { return lists_.loaded(); }
    uint64_t getTotal() const { return lists_.total(); }

private:
    void initImgCahe();
    void initSpineCache();
    void initAudioCache();
    void initPlistCache();
};
