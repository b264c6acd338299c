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
    auto found = _entries.find(key);
    if (found != _entries.end()) return found->second.get();
    SpineData* data = SpineData::create(jsonPath, scale);
    _entries.emplace(key, data);
    return data;
}

void SpineDataCache::removeSpineDataByPath(const std::string& jsonPath) { _entries.erase(keyFor(jsonPath)); }

void SpineDataCache::removeSpineData(SpineData* data) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->second.get() == data) {
            _entries.erase(it);
            return;
        }
    }
}

void SpineDataCache::removeAll() { _entries.clear(); }
