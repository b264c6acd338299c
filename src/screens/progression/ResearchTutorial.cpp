/*
 * Turns a tutorial group and focus index into the list of controls to point at, keeping no state
 * between calls. The group number picks a helper, the helper picks candidates by index, and next()
 * then rejects the whole list if one candidate is null.
 */
#include "screens/progression/ResearchTutorial.h"

namespace ResearchTutorial {

namespace {

ResearchTutorialStep weaponGroup(int focusIndex, const ResearchTutorialTargets& t) {
    switch (focusIndex) {
        case 3:
            // Runs while the step is being chosen, so the switch to the cannons happens even when
            // next() ends up returning an empty step.
            if (t.selectCannons) t.selectCannons();
            return {{t.weaponUpgrade}};
        case 6:
            return {{t.skillTab, t.skillUpgrade}};
        case 10:
            return {{t.towerTab, t.weaponUpgrade}};
        case 14:
            return {{t.back}};
        default:
            return {};
    }
}

ResearchTutorialStep accessoryGroup(int focusIndex, const ResearchTutorialTargets& t) {
    switch (focusIndex) {
        case 3:
            if (t.selectCannons) t.selectCannons();
            return {{t.firstAccessory}};
        case 4:
            // Tested before the list is built: a null entry would make next() return an empty step
            // without wait, ending the dialog instead of pausing it.
            if (t.accessoryUnlock == nullptr) return {{}, true};
            return {{t.accessoryUnlock, t.accessoryEquip, t.accessoryResearch}};
        case 9:
            return {{t.back}};
        default:
            return {};
    }
}

}  // namespace

ResearchTutorialStep next(int groupId, int focusIndex, const ResearchTutorialTargets& targets) {
    ResearchTutorialStep step;
    if (groupId == 7) step = weaponGroup(focusIndex, targets);
    if (groupId == 8) step = accessoryGroup(focusIndex, targets);
    // A target that does not exist cannot be pointed at.
    for (engine::Node* node : step.append)
        if (node == nullptr) return {};
    return step;
}

}  // namespace ResearchTutorial
