#pragma once
// Reads skeleton data from its JSON text (the format is described in SkeletonData.h) and binds
// its attachments to an atlas. Bad input gives null and a clear reason; nothing half-read is
// returned.

#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlas.h"

namespace engine {

struct SkeletonReadResult {
    RefPtr<SkeletonData> data;  // null on failure
    std::string error;          // empty on success
};

class SkeletonJson {
public:
    // Lengths and positions (bones, attachments, translate keys) are multiplied by the scale.
    explicit SkeletonJson(float scale = 1.0f) : scale_(scale) {}
    void setScale(float scale) { scale_ = scale; }
    float getScale() const { return scale_; }

    // atlas may be null: attachments then stay unbound (they draw nothing) and need width and
    // height in the text.
    SkeletonReadResult readText(const std::string& text, TextureAtlas* atlas) const;
    // Reads the file through the engine's file lookup; failures are also logged.
    SkeletonReadResult readFile(const std::string& path, TextureAtlas* atlas) const;

private:
    float scale_;
};

// The usual pair: the atlas file and the skeleton file, read at the scale. Null (logged) when
// either is missing or malformed.
RefPtr<SkeletonData> loadSkeletonData(const std::string& jsonPath, const std::string& atlasPath, float scale);

}  // namespace engine
