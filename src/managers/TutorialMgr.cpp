/*
 * Holds the tutorial script as one constant table and hands out the steps of a requested group.
 * The table is the only data, so a change to the tutorial's course is a change to its rows, whose
 * order is the order of play.
 */
#include "managers/TutorialMgr.h"

namespace {

// Ties a step to its group. In the table, the steps with text id -1 all have focus set, since
// without text and focus a step would show nothing, and pause occurs only together with focus.
// Focus steps use up the overlay's focus nodes in turn, so adding or removing one shifts the nodes
// of the later ones: group 6 has seven steps, five of them with focus.
struct GroupStep {
    int group;
    TutorialStep step;
};

// Every step of every group, in group and step order: text id, NPC id, focus, pause.
constexpr GroupStep kSteps[] = {
    // Group 1.
    {1, {1, 1, false, false}},
    {1, {2, 1, true, true}},
    {1, {3, 1, false, false}},
    {1, {4, 1, false, false}},
    {1, {5, 1, true, false}},
    {1, {6, 1, true, false}},
    // Group 2.
    {2, {7, 2, false, false}},
    {2, {8, 2, false, false}},
    // Group 3.
    {3, {9, 2, true, false}},
    // Group 4.
    {4, {10, 2, false, false}},
    // Group 5.
    {5, {11, 2, true, false}},
    // Group 6.
    {6, {20, 1, false, false}},
    {6, {21, 1, true, false}},
    {6, {-1, 1, true, true}},
    {6, {22, 1, false, false}},
    {6, {23, 1, true, false}},
    {6, {-1, 1, true, false}},
    {6, {24, 1, true, false}},
    // Group 7.
    {7, {30, 1, false, false}},
    {7, {31, 1, true, false}},
    {7, {-1, 1, true, true}},
    {7, {32, 1, true, true}},
    {7, {33, 1, false, false}},
    {7, {34, 1, true, true}},
    {7, {-1, 1, true, false}},
    {7, {-1, 1, true, true}},
    {7, {35, 1, true, false}},
    {7, {-1, 1, true, true}},
    {7, {-1, 1, true, false}},
    {7, {-1, 1, true, true}},
    {7, {36, 1, true, false}},
    {7, {-1, 1, true, true}},
    {7, {-1, 1, true, false}},
    {7, {-1, 1, true, true}},
    {7, {37, 1, true, true}},
    {7, {-1, 1, true, false}},
    // Group 8.
    {8, {40, 1, true, false}},
    {8, {-1, 1, true, true}},
    {8, {-1, 1, true, true}},
    {8, {41, 1, true, true}},
    {8, {-1, 1, true, false}},
    {8, {-1, 1, true, false}},
    {8, {42, 1, true, true}},
    {8, {-1, 1, true, false}},
    {8, {-1, 1, true, true}},
    {8, {43, 1, true, true}},
    {8, {-1, 1, true, false}},
    // Group 9.
    {9, {50, 1, false, false}},
    {9, {51, 1, true, false}},
    // Group 10.
    {10, {60, 1, false, false}},
    {10, {61, 1, true, false}},
    // Group 11.
    {11, {70, 1, false, false}},
    {11, {-1, 1, true, false}},
    {11, {-1, 1, true, false}},
    // Group 12.
    {12, {71, 2, false, false}},
    {12, {-1, 2, true, false}},
    // Group 13.
    {13, {80, 1, false, false}},
    {13, {-1, 1, true, true}},
    {13, {81, 1, true, false}},
    {13, {-1, 1, true, false}},
    {13, {-1, 1, true, false}},
    {13, {-1, 1, true, false}},
    {13, {-1, 1, true, false}},
    {13, {-1, 1, true, false}},
    {13, {82, 1, false, false}},
};

}  // namespace

TutorialMgr* TutorialMgr::getInstance() {
    static TutorialMgr instance;
    return &instance;
}

std::vector<TutorialStep> TutorialMgr::getSteps(int group) const {
    std::vector<TutorialStep> steps;
    // Scans the whole table and keeps its order, so group 3 gives the single step with text 9, and
    // group 14 gives an empty vector.
    for (const GroupStep& entry : kSteps)
        if (entry.group == group) steps.push_back(entry.step);
    return steps;
}
