#pragma once
// The fixed steps of the tutorial groups 1 to 13 that the tutorial overlay plays.

#include <vector>

struct TutorialStep {
    // Row of "t_tutorial"; -1 for a step that only points.
    int textId;
    // Row of "t_npc": the speaker's name and picture.
    int npcId;
    // Points at the next of the overlay's focus nodes (after the text, when there is one).
    bool focus;
    // Tapping through pauses the group and hides the overlay until another scene resumes it.
    bool pause;
};

class TutorialMgr {
public:
    static TutorialMgr* getInstance();

    // A fresh copy of the group's steps in order; empty outside 1 to 13.
    std::vector<TutorialStep> getSteps(int group) const;

private:
    TutorialMgr() = default;
};
