#pragma once
// The four lists of a preload (textures, skeletons, sounds, sprite sheets) and where each stands.
// Items load in that fixed order, one per call: textures and sheets on behalf of the owner node
// through the resource manager, skeleton data into the skeleton data cache, sounds into the
// sound manager. No load result is tested: a missing file is the loader's business.
// PreloadCache is the node of a preload: the owner of what it loads, updated every frame while
// it is in the tree and loading.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

struct PreloadLists {
    std::vector<std::string> textures;
    std::vector<std::string> skeletons;  // skeleton JSON paths
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, std::string>> sheets;  // plist, picture

    std::size_t nextTexture = 0;
    std::size_t nextSkeleton = 0;
    std::size_t nextSound = 0;
    std::size_t nextSheet = 0;

    std::size_t total() const { return textures.size() + skeletons.size() + sounds.size() + sheets.size(); }
    // Items loaded since the last rewind.
    std::size_t loaded() const { return nextTexture + nextSkeleton + nextSound + nextSheet; }
    // Appends sheets given by their resource entries (plist, picture).
    void addSheets(std::initializer_list<const char* const*> entries);
    void rewind() { nextTexture = nextSkeleton = nextSound = nextSheet = 0; }
    // Loads the next item for the owner; false when every list is done.
    bool loadNext(const void* owner);
    // Gives back the owner's textures and sheets and drops the listed skeleton data.
    void release(const void* owner) const;
};

class PreloadCache : public engine::Node {
public:
    void onEnter() override;
    // Starts loading from the first item again.
    virtual void startCache();

    const PreloadLists& getLists() const { return lists_; }
    bool isRunning() const { return running_; }

protected:
    PreloadLists lists_;
    bool running_ = false;
};
