/*
 * Stacks the mode buttons in a column, marks the selected one with a bright frame and reports a
 * new selection through callback_. init() reads the remembered index from UIDataCache, and
 * loadData() creates the buttons and corrects that index if it does not fit. A touch goes from
 * onTouchBegan() to onItemSelected(), which stores the index, moves the frame and then calls back.
 * The touch listener is registered on enter and given up in cleanup().
 */
#include "screens/campaign/CombatModeList.h"

#include <string>

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Sprite.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/CombatModeButton.h"
#include "ui/UIActionMgr.h"

namespace {
constexpr float kGap = 20;
constexpr float kEnterShift = 200;
// Handed out in the order of creation, so there must be at least as many names as entries in
// MODES.
const char* const kButtonNames[] = {"mode_survival", "mode_boss_rush", "mode_slot_3", "mode_slot_4"};
}  // namespace

CombatModeList::~CombatModeList() {
    callback_ = nullptr;
    ResourceManager::getInstance()->releaseResources(this);
}

bool CombatModeList::init() {
    if (!engine::Node::init()) return false;
    selectionFrame_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::COMBAT_MODE_SELECTED);
    if (selectionFrame_ != nullptr) {
        // Additive blending lets the frame brighten the picture under it, and its order of 2 keeps
        // it above the buttons.
        selectionFrame_->setBlendFunc(engine::BlendFunc::additive());
        addChild(selectionFrame_, 2);
    }
    // Must be set before loadData(), which checks it against the buttons.
    selectedIndex_ = UIDataCache::getInstance()->getCombatIdx();
    loadData();
    return !buttons_.empty();
}

void CombatModeList::loadData() {
    int slot = 0;
    for (int mode : MODES) {
        CombatModeButton* button = CombatModeButton::create(mode);
        // A button that fails is left out and uses up no name. selectedIndex_ therefore counts the
        // created buttons, not the entries of MODES.
        if (button == nullptr) continue;
        button->setName(kButtonNames[slot++]);
        // Lets the fade in onEnter() reach the button's picture and labels.
        button->setCascadeOpacityEnabled(true);
        addChild(button);
        buttons_.emplace_back(button);
    }
    if (buttons_.empty()) return;
    // A remembered index outside the list, or of an empty slot, falls back to the first mode.
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(buttons_.size()) ||
        buttons_[static_cast<size_t>(selectedIndex_)]->getMode() < 0)
        selectedIndex_ = 0;
    const engine::Size& first = buttons_.front()->getContentSize();
    // Four buttons and three gaps of kGap: with buttons 100 high this is 4 * 100 + 60 = 460.
    setContentSize(engine::Size(first.width, 4 * first.height + 60));
    layout();
}

void CombatModeList::layout() {
    engine::Node* previous = nullptr;
    for (const auto& button : buttons_) {
        if (previous == nullptr) {
            LayoutUtil::layoutParentTop(button.get());
        } else {
            LayoutUtil::layoutBottom(button.get(), previous, 0, -kGap);
        }
        previous = button.get();
    }
    // The frame is centred on a button, so it is placed after the whole column.
    if (selectionFrame_ != nullptr && selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(buttons_.size()))
        LayoutUtil::layoutCenter(selectionFrame_, buttons_[static_cast<size_t>(selectedIndex_)].get());
}

int CombatModeList::getSelectedMode() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(buttons_.size())) return CombatModeButton::EMPTY_SLOT;
    return buttons_[static_cast<size_t>(selectedIndex_)]->getMode();
}

void CombatModeList::initEvents() {
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so nodes below the list can react to them as well.
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    // If the dispatcher refuses the listener, the pointer is cleared so that the next enter tries
    // again.
    if (!engine::EventDispatcher::getInstance().addNodeListener(listener_, this)) listener_.reset();
}

bool CombatModeList::onTouchBegan(engine::Touch* touch) {
    // The buttons' bounding boxes are in the list's coordinates, so the touch is converted to them
    // first.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->getBoundingBox().containsPoint(point)) {
            onItemSelected(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void CombatModeList::onItemSelected(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    // Empty slots and the current selection are ignored, so the callback runs only on a real
    // change. A locked mode can still be selected.
    if (buttons_[static_cast<size_t>(index)]->getMode() < 0 || index == selectedIndex_) return;
    selectedIndex_ = index;
    UIDataCache::getInstance()->setCombatIdx(index);
    layout();
    // Comes last because the receiver asks getSelectedMode(), which must already give the new
    // mode.
    if (callback_) callback_(this);
}

void CombatModeList::onEnter() {
    engine::Node::onEnter();
    initEvents();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        CombatModeButton* button = buttons_[i].get();
        // Each button starts 200 to the left and invisible, then moves back by the same 200 while
        // fading in. The delay grows by 0.1 seconds per button, so the fourth starts after 0.3
        // seconds.
        button->setPosition(button->getPosition() - engine::Vec2(kEnterShift, 0));
        button->setOpacity(0);
        button->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f * static_cast<float>(i)),
             engine::Spawn::create({UIActionMgr::createEnterMoveAction(engine::Vec2(kEnterShift, 0)),
                                    engine::FadeIn::create(UIActionMgr::EnterMoveDuration)})}));
    }
}

// If listener_ were kept, initEvents() would return early on the next enter and the list would get
// no touches.
void CombatModeList::cleanup() {
    engine::Node::cleanup();
    // The dispatcher drops a cleaned-up node's listeners; the next enter registers again.
    listener_.reset();
}
