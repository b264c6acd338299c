#pragma once
// One skeleton loaded with its atlas at a scale, shared by reference counting between every
// animation node of that skeleton. The atlas is read from the skeleton file's path with its
// extension replaced by ".atlas". Missing or unreadable files leave the atlas or the skeleton
// data null (logged); nodes are not built on such data.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlas.h"

class SpineData : public engine::Ref {
public:
    // Auto-released; never null (check getSkeletonData for a successful load).
    static SpineData* create(const std::string& jsonPath, float scale);

    // The path cut at its last "." with ".atlas" appended; the path itself when it has no ".".
    static std::string atlasPathFor(const std::string& jsonPath);

    // Loads the atlas, then the skeleton data at the scale, bound to that atlas.
    void initWithFile(const std::string& jsonPath, float scale);

    engine::SkeletonData* getSkeletonData() const { return skeletonData_.get(); }
    engine::TextureAtlas* getAtlas() const { return atlas_.get(); }

    // Loads the picture of every atlas page, named by the page and taken from the folder of the
    // given path, into the texture cache, and holds it until this data goes (which also takes it
    // out of the cache). Pages whose picture cannot be loaded are skipped (logged).
    void initAtlasImagesInfo(const std::string& atlasPath);
    const std::vector<engine::RefPtr<engine::Texture2D>>& getAtlasImages() const { return atlasImages_; }

    // The first event of that name and its values; null, 0, 0.0 or "" when there is none.
    const engine::EventData* findEventData(const std::string& name) const;
    int getEventIntValue(const std::string& name) const;
    float getEventFloatValue(const std::string& name) const;
    std::string getEventStringValue(const std::string& name) const;

    SpineData() = default;
    ~SpineData() override;

private:
    engine::RefPtr<engine::TextureAtlas> atlas_;
    engine::RefPtr<engine::SkeletonData> skeletonData_;
    std::vector<engine::RefPtr<engine::Texture2D>> atlasImages_;
};
