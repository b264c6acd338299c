#pragma once
// The command centre's screen: the campaign map, the main mission frame and the branch mission
// list in one area below the top bar; the scene places them and runs its tutorial on them.

#include "engine/core/Node.h"
#include "scenes/MainScene.h"

class BranchMissionNode;
class MainMissionNode;
class StageMap;

class CommandCentreView : public engine::Node, public CommandCentreScreen {
public:
    // Auto-released, or null.
    static CommandCentreView* create(float width, float height);

    engine::Node* getMissionFrame() override;
    engine::Node* getBranchList() override;
    engine::Node* getStageMap() override;
    engine::Node* getMainMissionButton() override;
    engine::Node* getFightButton() override;
    engine::Node* getSearchNode() override;

    StageMap* getMap() const { return map_; }
    MainMissionNode* getMainMission() const { return mainMission_; }
    BranchMissionNode* getBranch() const { return branch_; }

private:
    bool init(float width, float height);

    StageMap* map_ = nullptr;
    MainMissionNode* mainMission_ = nullptr;
    BranchMissionNode* branch_ = nullptr;
};
