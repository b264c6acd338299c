#pragma once
// Which controls of the research scene tutorial groups 7 and 8 point at next, by the dialog's
// focus index. An empty answer means the dialog is done here and is released; `wait` means the
// dialog stays paused until the accessory panel opens.

#include <functional>
#include <vector>

namespace engine {
class Node;
}

struct ResearchTutorialTargets {
    std::function<void()> selectCannons;  // shows the cannons when the towers are shown
    engine::Node* weaponUpgrade = nullptr;
    engine::Node* skillTab = nullptr;
    engine::Node* skillUpgrade = nullptr;
    engine::Node* towerTab = nullptr;
    engine::Node* back = nullptr;
    engine::Node* firstAccessory = nullptr;
    // Null while no accessory panel is open.
    engine::Node* accessoryUnlock = nullptr;
    engine::Node* accessoryEquip = nullptr;
    engine::Node* accessoryResearch = nullptr;
};

struct ResearchTutorialStep {
    std::vector<engine::Node*> append;
    bool wait = false;
};

namespace ResearchTutorial {
ResearchTutorialStep next(int groupId, int focusIndex, const ResearchTutorialTargets& targets);
}
