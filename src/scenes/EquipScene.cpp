/*
 * Lays out the loadout row, fills it with the equipped weapons and turns taps into new choices.
 * initExtras finds the hosted LoadoutScreen, works out the gaps and places the row; without that
 * screen, screen_ stays null and the entry steps do nothing. A tap on a slot goes through
 * onTouchDown to onShowWeaponView, which stores selectedPosition_ and opens the chooser; its pick
 * calls onEquip, which relies on that position. Each entry slides the row up and then continues or
 * starts a tutorial.
 */
#include "scenes/EquipScene.h"

#include "base/LayoutUtil.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Layer.h"
#include "managers/WeaponMgr.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/CommonTopBar.h"
#include "ui/TutorialDialog.h"
#include "ui/UIActionMgr.h"

using namespace engine;

namespace {
constexpr int CANNON_BASE = 11;
constexpr int TOWER_BASE = 21;
}  // namespace

EquipScene::EquipScene() : MenuScene(MenuScene::menuSetup(SceneManager::EQUIP, TextDefine::Equipment, "loadout")) {}

bool EquipScene::initExtras() {
    screen_ = dynamic_cast<LoadoutScreen*>(getScreen());
    if (screen_ == nullptr) return true;
    for (int i = 0; i < LoadoutScreen::SLOTS; ++i)
        if (screen_->getSlot(i) == nullptr) return false;
    if (screen_->getFooter() == nullptr || screen_->getChooser() == nullptr) return false;
    const Size window = Director::getInstance()->getWinSize();
    const Size slot = screen_->getSlot(0)->getBoundingBox().size;
    const float footer = screen_->getFooter()->getBoundingBox().size.width;
    const float bar = getTopBar() != nullptr ? getTopBar()->getBoundingBox().size.height : 0;
    const bool notch = PlatformHelper::isNotch();
    // Half of what the bar and a slot leave free, so the row sits midway below the bar: a height
    // of 750 with a slot of 450 and a bar of 100 gives 100.
    verticalGap_ = (window.height - (slot.height + bar)) * 0.5f;
    // Six equal gaps: one before each slot, one before the footer and one after it. A window 1334
    // wide with slots of 200 and a footer of 300 gives 234 / 6 = 39; a notch first takes 64 from
    // both sides, leaving 106 / 6, about 17.7.
    horizontalGap_ = (window.width - (4 * slot.width + footer) - (notch ? 128 : 0)) / 6;
    screen_->getChooser()->setVisible(false);
    layout();
    updateData();
    initEvents();
    return true;
}

void EquipScene::layout() {
    if (screen_ == nullptr) return;
    // The screen's area starts right under the top bar.
    Node* area = getScreen();
    const float top = area->getContentSize().height;
    const float left = PlatformHelper::isNotch() ? 64 : 0;
    for (int i = 0; i < LoadoutScreen::SLOTS; ++i) {
        Node* slot = screen_->getSlot(i);
        const Rect box = slot->getBoundingBox();
        // Left edge of the slot: with width 200, gap 39 and no notch, slot 1 starts at 200 + 78 =
        // 278. The anchor terms below turn the edges into a position, whatever the anchor is.
        const float x = left + static_cast<float>(i) * box.size.width + static_cast<float>(i + 1) * horizontalGap_;
        const float y = top - verticalGap_;
        slot->setPosition(x + slot->getAnchorPoint().x * box.size.width,
                          y - box.size.height + slot->getAnchorPoint().y * box.size.height);
    }
    Node* last = screen_->getSlot(LoadoutScreen::SLOTS - 1);
    LayoutUtil::layout(screen_->getFooter(), 0, 1, last, 1, 1, false, horizontalGap_, 0);
}

void EquipScene::updateData() {
    if (screen_ == nullptr) return;
    GameDataMgr* data = GameDataMgr::getInst(0);
    for (int i = 0; i < LoadoutScreen::SLOTS; ++i) {
        screen_->setUnlockStage(i, WeaponMgr::getEquipPosStage(i));
        screen_->loadSlot(i, data->getEquippedWeapon(i));
    }
    screen_->updateCapacity();
}

void EquipScene::initEvents() {
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchDown(touch); };
    EventDispatcher::getInstance().addNodeListener(listener, getUILayer());
}

bool EquipScene::onTouchDown(Touch* touch) {
    if (screen_ == nullptr) return true;
    for (int i = 0; i < LoadoutScreen::SLOTS; ++i)
        if (screen_->clickSlot(i, touch)) onShowWeaponView(i);
    return true;
}

void EquipScene::onShowWeaponView(int position) {
    // Stored before the chooser can report a pick, because onEquip takes both the slot and the
    // weapon family from it.
    selectedPosition_ = position;
    Node* chooser = screen_->getChooser();
    chooser->setVisible(true);
    screen_->loadChooser(position > 1, [this] { onEquip(screen_->getChooserSelectIdx()); });
    LayoutUtil::layoutBottom(chooser, screen_->getSlot(position), 0, 405);
}

void EquipScene::onEquip(int index) {
    // Index 2 is weapon 13 for slots 0 and 1, and weapon 23 for slots 2 and 3.
    const int id = index + (selectedPosition_ < 2 ? CANNON_BASE : TOWER_BASE);
    GameDataMgr* data = GameDataMgr::getInst(0);
    if (data->isWeaponEquipped(id)) return;
    data->equip(selectedPosition_, id, false);
    screen_->loadSlot(selectedPosition_, id);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPGRADE);
}

void EquipScene::onEnter() {
    MenuScene::onEnter();
    startEnterAction();
    startTutorial();
}

void EquipScene::startEnterAction() {
    if (screen_ == nullptr) return;
    const float bar = getTopBar() != nullptr ? getTopBar()->getBoundingBox().size.height : 0;
    // The drop equals the height of a slot's top edge above the area's bottom, so the row starts
    // just below it: 750 - 100 - 100 = 550. The move covers the same offset and ends where layout
    // put the nodes.
    const Vec2 offset(0, Director::getInstance()->getWinSize().height - bar - verticalGap_);
    for (int i = 0; i <= LoadoutScreen::SLOTS; ++i) {
        Node* node = i < LoadoutScreen::SLOTS ? screen_->getSlot(i) : screen_->getFooter();
        node->setPosition(node->getPositionX(), node->getPositionY() - offset.y);
        const float delay = UIActionMgr::EnterDelay + static_cast<float>(i) * UIActionMgr::EnterDelayInterval;
        node->runAction(Sequence::create({DelayTime::create(delay), UIActionMgr::createEnterMoveAction(offset)}));
    }
}

void EquipScene::startTutorial() {
    if (screen_ == nullptr) return;
    SceneManager* scenes = SceneManager::getInstance();
    auto pick = [this] { onEquip(screen_->getChooserSelectIdx()); };
    if (Node* carried = scenes->getTutorialNode()) {
        auto* dialog = dynamic_cast<TutorialDialog*>(carried);
        if (dialog == nullptr) {
            scenes->releaseTutorial();
            return;
        }
        // The copy holds a reference on each of the dialog's nodes until it is dropped.
        const TutorialDialog::FocusNodes held = dialog->getFocusNodes();
        TutorialDialog::FocusNodes focus = held;
        // The size tells later whether this step added a target. Group 7 at index 5 adds none, so
        // the tutorial is released.
        const std::size_t before = focus.size();
        const int index = dialog->getFocusIndex();
        switch (dialog->getGroupId()) {
            case 6:
                // Filled first, so that getFirstFreeThumb has thumbs to choose from.
                screen_->loadChooser(true, pick);
                focus.push_back(screen_->getSlotWeaponFrame(2));
                focus.push_back(screen_->getFirstFreeThumb());
                focus.push_back(screen_->getFightButton());
                break;
            case 7:
                if (index == 2) focus.push_back(screen_->getUpgradeButton());
                if (index == 15) focus.push_back(screen_->getFightButton());
                break;
            case 8:
                if (index == 2) focus.push_back(screen_->getUpgradeButton());
                if (index == 10) focus.push_back(screen_->getFightButton());
                break;
            default:
                break;
        }
        if (focus.size() != before) dialog->setFocusNodes(focus);
        // Only the nodes from getFocusNodes carry that reference, so held is walked and not focus.
        // Releasing after setFocusNodes keeps them alive while the dialog takes the new list.
        for (Node* node : held) node->release();
        if (focus.size() == before) {
            scenes->releaseTutorial();
            return;
        }
        scenes->resumeTutorial();
        return;
    }
    const int stage = GameDataMgr::getInst(0)->getMissionSaver()->getStageId();
    // Only in mission type 0 and from the stage that unlocks slot 1: if that is 5, stage 5
    // qualifies and 4 does not.
    if (UIDataCache::getInstance()->getMissionType() == 0 && stage >= WeaponMgr::getEquipPosStage(1)) {
        screen_->loadChooser(false, pick);
        scenes->showTutorial(11, {screen_->getSlotWeaponFrame(1), screen_->getFirstFreeThumb()}, 1.0f);
    }
}
