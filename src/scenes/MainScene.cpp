/*
 * Arranges the hosted command centre screen and runs its entry sequence: panels slide in, a
 * pending honour gain is shown, touches are held back for a second and a tutorial is continued or
 * started. The result of showHonor() is passed on to startTutorial(), so the two must run in that
 * order. Two events, listened to between entry and exit, can bring up the honour view or its
 * rewards later on. Without a fitting screen the layout, slide-in and tutorial steps do nothing.
 */
#include "scenes/MainScene.h"

#include "base/CustomEventMgr.h"
#include "base/LayoutUtil.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/base/Log.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Layer.h"
#include "managers/MaterialMgr.h"
#include "managers/PlayerMgr.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "ui/CommonTopBar.h"
#include "ui/PopupMgr.h"
#include "ui/TutorialDialog.h"
#include "ui/UIActionMgr.h"

using namespace engine;

namespace {
MainScene::HonorViewFactory& honorViewFactory() {
    // Created on first use, so a factory can be registered at any point of the start-up, whatever
    // the order of static initialisation.
    static MainScene::HonorViewFactory factory;
    return factory;
}
}  // namespace

void MainScene::setHonorViewFactory(HonorViewFactory factory) { honorViewFactory() = std::move(factory); }

MainScene::MainScene()
    : MenuScene(MenuScene::menuSetup(SceneManager::MAIN, TextDefine::COMMAND_CENTER, "stage map and missions")) {}

bool MainScene::initExtras() {
    // Null when the hosted screen is of another type; the methods that use it test for that.
    screen_ = dynamic_cast<CommandCentreScreen*>(getScreen());
    blocker_ = Node::create();
    // The high z order puts this node above the rest of the layer, so its listener is asked about
    // a touch before those beneath it.
    getUILayer()->addChild(blocker_, 1111);
    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, which is then swallowed; returning false lets it through to
    // the nodes below. The flag is read for each new touch, so the listener itself can stay
    // registered.
    listener->onTouchBegan = [this](Touch*, Event*) { return blocking_; };
    EventDispatcher::getInstance().addNodeListener(listener, blocker_);
    layout();
    return true;
}

void MainScene::layout() {
    if (screen_ == nullptr) return;
    Node* frame = screen_->getMissionFrame();
    Node* branch = screen_->getBranchList();
    Node* map = screen_->getStageMap();
    Node* area = getScreen();
    if (frame == nullptr || branch == nullptr || map == nullptr || area == nullptr) return;
    const bool notch = PlatformHelper::isNotch();
    // The screen fills the area below the top bar: its top edge is the bar's bottom.
    LayoutUtil::layoutParentLeftTop(frame, notch ? 74 : 10, -15);
    // The branch list is placed from the frame, so the frame has to be in position first.
    LayoutUtil::layoutBottom(branch, frame, 0, -15);
    LayoutUtil::layoutParentRightBottom(map, notch ? -64 : 0, 0);
}

void MainScene::onEnter() {
    MenuScene::onEnter();
    startEnterAction();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    events->addEvent(
        EventDef::UI_showHonorReward, [this](EventCustom*) { showHonorReward(); }, this);
    events->addEvent(
        EventDef::UI_passStage, [this](EventCustom*) { showHonor(); }, this);
    const bool shown = showHonor();
    blocking_ = true;
    // The timer is an action on this scene, and it is what lifts the block again after one second.
    runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([this] { blocking_ = false; })}));
    startTutorial(shown);
}

void MainScene::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    MenuScene::onExit();
}

void MainScene::startEnterAction() {
    if (screen_ == nullptr) return;
    Node* frame = screen_->getMissionFrame();
    Node* branch = screen_->getBranchList();
    if (frame == nullptr || branch == nullptr) return;
    // Both panels use the mission frame's width. With a width of 300 the offset is 310, so a panel
    // resting at x 160 starts at -150 and moves back to 160.
    const Vec2 offset(frame->getContentSize().width + 10, 0);
    float delay = UIActionMgr::EnterDelay;
    for (Node* panel : {frame, branch}) {
        panel->setPosition(panel->getPositionX() - offset.x, panel->getPositionY());
        panel->runAction(Sequence::create({DelayTime::create(delay), UIActionMgr::createEnterMoveAction(offset)}));
        // Each panel starts one interval after the one before it, the frame first.
        delay += UIActionMgr::EnterDelayInterval;
    }
}

bool MainScene::showHonor() {
    PlayerMgr* player = PlayerMgr::getInstance();
    if (!player->isShowHonor()) return false;
    // Without a factory an empty view takes its place, so this case and a factory that fails share
    // the path below.
    const HonorView view = honorViewFactory() ? honorViewFactory()() : HonorView{};
    if (view.popup == nullptr) {
        // The gain stays pending for a visit on which the view can be made.
        QV_LOGW("command centre: no honour view could be made; the honour gain stays pending");
        return false;
    }
    PopupMgr::getInstance()->addPopup(view.popup, false);
    if (view.startEnterAction) view.startEnterAction();
    // Marked as shown only once the popup has been added; the earlier returns leave the gain
    // pending.
    player->setShowedHonor();
    return true;
}

void MainScene::showHonorReward() {
    PlayerMgr* player = PlayerMgr::getInstance();
    const ItemAmounts items = MaterialMgr::getRewardItems(player->getHonorRewardId());
    if (items.empty()) return;
    // The id is cleared after the items have been looked up with it and before they are shown. An
    // empty reward returns earlier and leaves the id as it was.
    player->setHonorRewardId(-1);
    SceneManager::getInstance()->showRewards(items, nullptr);
}

void MainScene::startTutorial(bool honorShown) {
    if (screen_ == nullptr) return;
    SceneManager* scenes = SceneManager::getInstance();
    Node* mainButton = screen_->getMainMissionButton();
    Node* fight = screen_->getFightButton();
    if (auto* dialog = dynamic_cast<TutorialDialog*>(scenes->getTutorialNode())) {
        // Group 1 is the tutorial the home scene starts before the first clear. It carries on
        // here, so this screen's two buttons are added behind its present focus nodes. A dialog of
        // another group is dropped.
        if (dialog->getGroupId() == 1) {
            // The copy holds a reference on each of the dialog's nodes until it is dropped.
            const TutorialDialog::FocusNodes held = dialog->getFocusNodes();
            TutorialDialog::FocusNodes focus = held;
            focus.push_back(mainButton);
            focus.push_back(fight);
            dialog->setFocusNodes(focus);
            // Released only after the dialog has received the new list, so the nodes stay alive
            // during the change.
            for (Node* node : held) node->release();
            scenes->resumeTutorial();
        } else {
            scenes->releaseTutorial();
        }
        return;
    }
    // A tutorial node that is not a dialog is dropped too, and no new tutorial starts on this
    // entry.
    if (scenes->getTutorialNode() != nullptr) {
        scenes->releaseTutorial();
        return;
    }
    const int clears = GameDataMgr::getInst(0)->getMissionSaver()->getStageClearTimes();
    if (clears >= 1 && clears <= 3) {
        // One, two and three clears give tutorials 6, 7 and 8; four clears give 9 on the search
        // node below. With no clears or more than four, none starts.
        scenes->showTutorial(5 + clears, {mainButton, fight}, 1.0f);
        // The third one waits when the honour popup has just opened, so that the two do not run at
        // once.
        if (clears == 3 && honorShown) scenes->pauseTutorial();
    } else if (clears == 4) {
        scenes->showTutorial(9, {screen_->getSearchNode()}, 1.0f);
    }
}
