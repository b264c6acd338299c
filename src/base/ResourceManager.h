#pragma once
// Images and sprite sheets requested on behalf of an owner (a scene, panel, widget or preloading
// cache). Each request is recorded under its owner and counted per path across all owners; when
// an owner calls releaseResources, each of its requests gives back one count, and a path whose
// count reaches zero leaves the engine's texture cache (images) or sprite-frame cache (sheets).
//
// Owners are identities only (usually `this` of the requesting node); they are never
// dereferenced. An owner calls releaseResources(this) once, when it goes away. Requests with the
// global flag are neither recorded nor counted and stay loaded for the whole run.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ResourceHolder.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class ResourceManager {
public:
    using Owner = const void*;

    static ResourceManager* getInstance();

    void addTexture(Owner owner, const std::string& path, bool global = false);
    void addPlistFile(Owner owner, const std::string& plist, bool global = false);
    void addGlobalTexture(const std::string& path);
    void addGlobalPlistFile(const std::string& plist);

    // Records the image, then loads it into the texture cache.
    void loadTexture(Owner owner, const std::string& path, bool global = false);
    // Records the image, then the sheet, then adds the sheet's frames on that image.
    void loadPlist(Owner owner, const std::string& plist, const std::string& image, bool global = false);

    // Records the path as an image request, then returns an auto-released sprite of the cached
    // frame of that name, else of the image file; null when neither exists (still recorded).
    engine::Sprite* createSprite(Owner owner, const std::string& path, bool global = false);
    // Records the path, then returns the cached frame of that name, else a whole-image frame that
    // is registered under the path (and stays cached); null when the image cannot be loaded.
    engine::SpriteFrame* createFrame(Owner owner, const std::string& path, bool global = false);

    // Gives back everything recorded for the owner: images first, then sheets. Nothing happens
    // for an owner with nothing recorded.
    void releaseResources(Owner owner);
    // One count back per entry; at zero the path leaves its cache. Paths without a count are
    // passed over.
    void releaseTextures(const std::vector<std::string>& paths);
    void releasePlist(const std::vector<std::string>& plists);

    // Outstanding requests for a path (0 when none).
    int getTextureCount(const std::string& path) const;
    int getPlistCount(const std::string& plist) const;
    // Null when the owner has nothing recorded.
    const ResourceHolder* getHolder(Owner owner) const;
    bool isGlobalTexture(const std::string& path) const { return globalTextures_.count(path) != 0; }
    bool isGlobalPlist(const std::string& plist) const { return globalPlists_.count(plist) != 0; }

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

private:
    ResourceManager() = default;
    ResourceHolder& holderOf(Owner owner);

    std::map<std::string, int> textureCounts_;
    std::map<std::string, int> plistCounts_;
    std::map<Owner, std::unique_ptr<ResourceHolder>> holders_;
    std::set<std::string> globalTextures_;
    std::set<std::string> globalPlists_;
};
