/*
 * Keeps loaded skeleton data in a map whose keys all come from keyFor, so different spellings that
 * resolve to the same full path share an entry.
 */
#include "base/SpineDataCache.h"

#include "engine/io/FileUtils.h"

SpineDataCache* SpineDataCache::getInstance() {
    static SpineDataCache instance;
    return &instance;
}

std::string SpineDataCache::keyFor(const std::string& jsonPath) {
    std::string full = engine::FileUtils::getInstance().fullPathForFilename(jsonPath);
    return full.empty() ? jsonPath : full;
}

SpineData* SpineDataCache::addSpineData(const std::string& jsonPath, float scale) {
    const std::string key = keyFor(jsonPath);
    auto found = entries_.find(key);
    if (found != entries_.end()) return found->second.get();
    // Never null, even when loading failed, so a failed load is cached too and is returned until
    // its entry is removed.
    SpineData* data = SpineData::create(jsonPath, scale);
    // The new object is only auto-released; the map's reference is what keeps it alive beyond the
    // pool.
    entries_.emplace(key, data);
    return data;
}

void SpineDataCache::removeSpineDataByPath(const std::string& jsonPath) { entries_.erase(keyFor(jsonPath)); }

void SpineDataCache::removeSpineData(SpineData* data) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.get() == data) {
            entries_.erase(it);
            return;
        }
    }
}

void SpineDataCache::removeAll() { entries_.clear(); }
