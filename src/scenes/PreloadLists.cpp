/*
 * Works through four lists of resources one item at a time and later gives them back. Each
 * loadNext call takes the first list that still has items and advances its position, so a caller
 * repeats it until it returns false.
 */
#include "scenes/PreloadLists.h"

#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SpineDataCache.h"

bool PreloadLists::loadNext(const void* owner) {
    if (nextTexture < textures.size()) {
        ResourceManager::getInstance()->loadTexture(owner, textures[nextTexture++], false);
    } else if (nextSkeleton < skeletons.size()) {
        SpineDataCache::getInstance()->addSpineData(skeletons[nextSkeleton++], 1.0f);
    } else if (nextSound < sounds.size()) {
        SoundManager::getInstance()->preloadEffect(sounds[nextSound++], 1.0f);
    } else if (nextSheet < sheets.size()) {
        const auto& sheet = sheets[nextSheet++];
        ResourceManager::getInstance()->loadPlist(owner, sheet.first, sheet.second, false);
    } else {
        return false;
    }
    return true;
}

void PreloadLists::addSheets(std::initializer_list<const char* const*> entries) {
    for (const char* const* entry : entries) sheets.emplace_back(entry[0], entry[1]);
}

// Sounds are not given back here, and the list positions stay where they are; startCache rewinds
// them.
void PreloadLists::release(const void* owner) const {
    ResourceManager::getInstance()->releaseResources(owner);
    for (const std::string& path : skeletons) SpineDataCache::getInstance()->removeSpineDataByPath(path);
}

// Updates are requested on every entry; startCache separately sets running_.
void PreloadCache::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void PreloadCache::startCache() {
    lists_.rewind();
    running_ = true;
}
