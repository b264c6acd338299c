/*
 * Assembles the campaign map, mission frame and branch list into one node and hands out their
 * inner nodes. The getters that reach into a child rely on init() having succeeded.
 */
#include "screens/campaign/CommandCentreView.h"

#include "screens/campaign/BranchMissionNode.h"
#include "screens/campaign/MainMissionNode.h"
#include "screens/campaign/MissionMainButton.h"
#include "screens/campaign/StageMap.h"

CommandCentreView* CommandCentreView::create(float width, float height) {
    return engine::createAutoreleasedWith<CommandCentreView>(
        [width, height](CommandCentreView& view) { return view.init(width, height); });
}

// All three parts are required: if one is missing, init() fails before any is attached.
bool CommandCentreView::init(float width, float height) {
    if (!Node::init()) return false;
    setContentSize(engine::Size(width, height));
    mainMission_ = engine::createAutoreleased<MainMissionNode>();
    branch_ = engine::createAutoreleased<BranchMissionNode>();
    map_ = engine::createAutoreleased<StageMap>();
    if (mainMission_ == nullptr || branch_ == nullptr || map_ == nullptr) return false;
    // The map stays at the default order 0, so the two mission nodes at order 1 draw over it.
    addChild(map_);
    addChild(mainMission_, 1);
    addChild(branch_, 1);
    return true;
}

engine::Node* CommandCentreView::getMissionFrame() { return mainMission_; }
engine::Node* CommandCentreView::getBranchList() { return branch_; }
engine::Node* CommandCentreView::getStageMap() { return map_; }
engine::Node* CommandCentreView::getMainMissionButton() { return mainMission_->getMainButton(); }
engine::Node* CommandCentreView::getFightButton() { return map_->getFightButton(); }
engine::Node* CommandCentreView::getSearchNode() { return branch_->getSearchNode(); }
