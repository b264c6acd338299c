/*
 * Tracks who asked for which picture or sheet, so that shared ones outlive a single owner. Each
 * non-global request adds one entry to the owner's holder and one to the count of its path.
 * releaseResources walks the holder's lists and takes the same counts back, and a path whose count
 * runs out is removed from the engine's cache. Global requests go into separate sets and add
 * neither an entry nor a count.
 */
#include "base/ResourceManager.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager instance;
    return &instance;
}

// Creates the holder on the owner's first request. The reference is valid until that owner is
// released.
ResourceHolder& ResourceManager::holderOf(Owner owner) {
    std::unique_ptr<ResourceHolder>& holder = holders_[owner];
    if (!holder) holder = std::make_unique<ResourceHolder>();
    return *holder;
}

void ResourceManager::addTexture(Owner owner, const std::string& path, bool global) {
    if (global) {
        addGlobalTexture(path);
        return;
    }
    // These two steps belong together: an owner asking twice for a path has two entries and adds 2
    // to the count, so its release takes back exactly 2.
    holderOf(owner).addTexture(path);
    ++textureCounts_[path];
}

void ResourceManager::addPlistFile(Owner owner, const std::string& plist, bool global) {
    if (global) {
        addGlobalPlistFile(plist);
        return;
    }
    holderOf(owner).addPlist(plist);
    ++plistCounts_[plist];
}

void ResourceManager::addGlobalTexture(const std::string& path) { globalTextures_.insert(path); }

void ResourceManager::addGlobalPlistFile(const std::string& plist) { globalPlists_.insert(plist); }

void ResourceManager::loadTexture(Owner owner, const std::string& path, bool global) {
    // Recorded before the load and whatever its outcome, so a failed picture still has its entry
    // and count.
    addTexture(owner, path, global);
    engine::TextureCache::getInstance().addImage(path);
}

void ResourceManager::loadPlist(Owner owner, const std::string& plist, const std::string& image, bool global) {
    // A sheet counts twice over, its picture as a texture and its plist as a sheet, because each
    // is released from a different cache.
    addTexture(owner, image, global);
    addPlistFile(owner, plist, global);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, image);
}

engine::Sprite* ResourceManager::createSprite(Owner owner, const std::string& path, bool global) {
    addTexture(owner, path, global);
    // A frame already registered under this name wins over the file, so a picture packed in a
    // sheet is taken from there.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(path)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    return engine::Sprite::create(path);
}

engine::SpriteFrame* ResourceManager::createFrame(Owner owner, const std::string& path, bool global) {
    addTexture(owner, path, global);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = frames.getSpriteFrameByName(path)) return frame;
    engine::SpriteFrame* frame = engine::SpriteFrame::create(path);
    if (!frame) return nullptr;
    // Registered under its path so that the next request for it returns this same frame.
    frames.addSpriteFrame(frame, path);
    return frame;
}

void ResourceManager::releaseResources(Owner owner) {
    auto found = holders_.find(owner);
    if (found == holders_.end()) return;
    // The holder leaves the map before its lists are worked through, so a second release of the
    // owner finds nothing and cannot lower the counts again.
    std::unique_ptr<ResourceHolder> holder = std::move(found->second);
    holders_.erase(found);
    releaseTextures(holder->getTextures());
    releasePlist(holder->getPlists());
}

void ResourceManager::releaseTextures(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto found = textureCounts_.find(path);
        if (found == textureCounts_.end()) continue;
        // If one owner asked twice and another once, the count is 3; releasing the first leaves 1
        // and the texture stays, releasing the second reaches 0 and removes it.
        if (--found->second <= 0) {
            engine::TextureCache::getInstance().removeTextureForKey(path);
            textureCounts_.erase(found);
        }
    }
}

void ResourceManager::releasePlist(const std::vector<std::string>& plists) {
    for (const std::string& plist : plists) {
        auto found = plistCounts_.find(plist);
        if (found == plistCounts_.end()) continue;
        if (--found->second <= 0) {
            engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(plist);
            plistCounts_.erase(found);
        }
    }
}

int ResourceManager::getTextureCount(const std::string& path) const {
    // Uses find because the index operator would insert an entry for an unknown path. A path
    // requested only as global also reports 0.
    auto found = textureCounts_.find(path);
    return found == textureCounts_.end() ? 0 : found->second;
}

int ResourceManager::getPlistCount(const std::string& plist) const {
    auto found = plistCounts_.find(plist);
    return found == plistCounts_.end() ? 0 : found->second;
}

// The manager keeps ownership, so the pointer must not be used after the owner's release.
const ResourceHolder* ResourceManager::getHolder(Owner owner) const {
    auto found = holders_.find(owner);
    return found == holders_.end() ? nullptr : found->second.get();
}
