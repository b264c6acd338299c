#pragma once
// The extra head icons that owning certain skins unlocks.

#include <vector>

class HeadIconMgr {
public:
    static HeadIconMgr* getInst();

    // Icons 101 to 104 whose skins (4102, 4202, 4302, 4402) the local player owns, ascending.
    std::vector<int> getExtensionHeadIcons() const;

private:
    HeadIconMgr() = default;
};
