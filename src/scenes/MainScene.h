#pragma once
// The command centre: the campaign map beside the main mission frame and the branch mission
// list. The scene places them, slides the mission panels in, blocks touches for the first second,
// shows the honour gain after a cleared stage and runs the campaign tutorial groups 1 and 6 to 9.

#include <functional>

#include "scenes/MenuScene.h"

namespace engine {
class Node;
}
class PopupBase;

// The command centre's hosted screen, built by the campaign screens.
class CommandCentreScreen {
public:
    virtual ~CommandCentreScreen() = default;
    virtual engine::Node* getMissionFrame() = 0;
    virtual engine::Node* getBranchList() = 0;
    virtual engine::Node* getStageMap() = 0;
    // Focus nodes of the tutorial.
    virtual engine::Node* getMainMissionButton() = 0;
    virtual engine::Node* getFightButton() = 0;
    virtual engine::Node* getSearchNode() = 0;
};

class MainScene : public MenuScene {
public:
    // The honour popup of the profile screens (auto-released, or null) and the start of its
    // show, run once the popup is queued.
    struct HonorView {
        PopupBase* popup = nullptr;
        std::function<void()> startEnterAction;
    };
    using HonorViewFactory = std::function<HonorView()>;
    static void setHonorViewFactory(HonorViewFactory factory);

    MainScene();
    void onEnter() override;
    void onExit() override;

    void startEnterAction();
    // Whether the honour popup was opened.
    bool showHonor();
    void showHonorReward();

    bool isBlocking() const { return blocking_; }
    engine::Node* getTouchBlocker() const { return blocker_; }
    CommandCentreScreen* getCommandCentre() const { return screen_; }

protected:
    bool initExtras() override;

private:
    void layout();
    void startTutorial(bool honorShown);

    CommandCentreScreen* screen_ = nullptr;
    engine::Node* blocker_ = nullptr;
    bool blocking_ = false;
};
