#pragma once
// One shared SpineData per skeleton file, keyed by the file's full path, so that every node of
// the same skeleton shares one loaded copy. The cache holds one reference to each entry; nodes
// built from an entry hold their own and keep using it after the cache drops it.

#include <string>
#include <unordered_map>

#include "base/SpineData.h"
#include "engine/base/Ref.h"

class SpineDataCache {
public:
    static SpineDataCache* getInstance();

    // The cached data of the file (the scale is then ignored), else newly loaded and cached.
    // The caller gets no reference of its own.
    SpineData* addSpineData(const std::string& jsonPath, float scale);
    // Drops the cache's reference; the next addSpineData loads a new copy.
    void removeSpineDataByPath(const std::string& jsonPath);
    void removeSpineData(SpineData* data);
    // Drops every entry.
    void removeAll();
    std::size_t size() const { return entries_.size(); }

    SpineDataCache(const SpineDataCache&) = delete;
    SpineDataCache& operator=(const SpineDataCache&) = delete;

private:
    SpineDataCache() = default;
    // The full path; the path as given when no file resolves (each missing file keeps its own
    // entry).
    static std::string keyFor(const std::string& jsonPath);

    std::unordered_map<std::string, engine::RefPtr<SpineData>> entries_;
};
