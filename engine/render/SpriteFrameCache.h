#pragma once
// Sprite frames by name: the frames of sprite sheets (XML plists, formats 0 to 3, rotated and
// trimmed frames) and single frames registered by callers (whole pictures under their path).

#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class PlistValue;

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds the frames the plist lists, on the given picture (or the one its metadata names, beside
    // the plist). False (logged) when the plist or the picture cannot be read; frames already
    // cached under the same names are replaced.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath = "");
    bool addSpriteFramesWithData(const std::string& plistText, Texture2D* texture, const std::string& sourceKey);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const { return loadedFiles_.count(plistPath) != 0; }
    // Removes the frames that the plist lists (read again from the file when it was never added).
    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addFrames(const PlistValue& root, Texture2D* texture, const std::string& sourceKey);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> namesByFile_;
    std::set<std::string> loadedFiles_;
};

}  // namespace engine
