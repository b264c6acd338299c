/*
 * Turns the local player's owned skins into extra head icons by testing each pair of a fixed
 * table, with nothing cached between calls.
 */
#include "managers/HeadIconMgr.h"

#include "document/AccessorySaver.h"
#include "managers/ManagerDocs.h"

namespace {

struct ExtensionIcon {
    int icon;
    int skin;
};

// Kept in ascending icon order, because getExtensionHeadIcons returns its matches in table order
// without sorting.
constexpr ExtensionIcon kIcons[] = {{101, 4102}, {102, 4202}, {103, 4302}, {104, 4402}};

}  // namespace

HeadIconMgr* HeadIconMgr::getInst() {
    static HeadIconMgr instance;
    return &instance;
}

std::vector<int> HeadIconMgr::getExtensionHeadIcons() const {
    const AccessorySaver* accessories = saverOf<AccessorySaver>();
    std::vector<int> icons;
    for (const ExtensionIcon& entry : kIcons)
        if (accessories->isSkin(entry.skin)) icons.push_back(entry.icon);
    return icons;
}
