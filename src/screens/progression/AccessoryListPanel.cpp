/*
 * Fills a grid of cards from a list of ids and turns a touch on one into a selection. loadData
 * matches the number of cards to the list, loads them, places them and then the frame, in that
 * order because the frame is centred on a card already in place. Loading, setSelectedId and the
 * touch handler share selectedId_, but only a touch calls the select callback.
 */
#include "screens/progression/AccessoryListPanel.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/WeaponMgr.h"
#include "screens/progression/AccessoryItem.h"

namespace {
constexpr int FIRST_SKIN_TYPE = 401;
constexpr int ROW = 4;
}  // namespace

AccessoryListPanel::~AccessoryListPanel() {
    // The listener's callback holds a bare pointer to this panel, so the listener must leave the
    // dispatcher before the panel is gone.
    if (listener_) engine::EventDispatcher::getInstance().removeListener(listener_.get());
    ResourceManager::getInstance()->releaseResources(this);
}

bool AccessoryListPanel::init() {
    if (!Node::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    selectionFrame_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ITEM_SELECTED);
    if (background_ == nullptr || selectionFrame_ == nullptr) return false;
    background_->setPreferredSize(engine::Size(500, 254));
    addChild(background_);
    setContentSize(background_->getContentSize());
    selectionFrame_->setVisible(false);
    background_->addChild(selectionFrame_, 1);
    layout();
    listType_ = 0;
    return true;
}

void AccessoryListPanel::onEnter() {
    Node::onEnter();
    initEvents();
}

void AccessoryListPanel::initEvents() {
    // Entering again keeps a live listener; a clean-up on removal dropped it, so it is made anew.
    if (listener_ && listener_->isRegistered()) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    engine::EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void AccessoryListPanel::loadData(int type) {
    // A new type forgets the selection and the first card takes it below. Loading the same type
    // again keeps the chosen id, so the frame returns to that item even when its place in the list
    // has changed.
    if (type != listType_) selectedId_ = 0;
    listType_ = type;
    const std::vector<int> ids = type < FIRST_SKIN_TYPE ? AccessoryMgr::getList(type) : WeaponMgr::getSkinList(type);
    resizeList(ids.size());
    for (size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->loadData(type, ids[i], -1);
        cards_[i]->setName("accessory_card_" + std::to_string(i));
        if (i == 0 && selectedId_ == 0) selectedId_ = ids[0];
    }
    layout();
    setSelectedId(selectedId_);
}

void AccessoryListPanel::resizeList(size_t count) {
    while (cards_.size() < count) {
        AccessoryItem* card = engine::createAutoreleased<AccessoryItem>();
        if (card == nullptr) return;
        cards_.emplace_back(card);
        background_->addChild(card);
        setChildOpacity(card);
    }
    // Surplus cards go from the end, so the rest keep their index. Each leaves the scene before
    // the vector drops its reference.
    while (cards_.size() > count) {
        cards_.back()->removeFromParent();
        cards_.pop_back();
    }
}

void AccessoryListPanel::setChildOpacity(engine::Node* node) { UIHelper::setCascadeOpacityEnabled(node); }

void AccessoryListPanel::layout() {
    LayoutUtil::layoutParentCenter(background_);
    for (size_t i = 0; i < cards_.size(); ++i) {
        AccessoryItem* card = cards_[i].get();
        // Cards after the first are placed against an earlier one, so the loop must run upwards.
        // With rows of 4, card 5 goes to the right of card 4, and card 4 under card 0.
        if (i == 0)
            LayoutUtil::layoutParentLeftTop(card, 2, -2);
        else if (i % ROW != 0)
            LayoutUtil::layoutRight(card, cards_[i - 1].get());
        else
            LayoutUtil::layoutBottom(card, cards_[i - ROW].get());
    }
}

// An id of 0 changes nothing. An id not in the grid hides the frame but leaves selectedId_ as it
// was.
void AccessoryListPanel::setSelectedId(int id) {
    if (id == 0) return;
    for (const auto& card : cards_) {
        if (card->getItemId() != id) continue;
        selectedId_ = id;
        selectionFrame_->setVisible(true);
        LayoutUtil::layoutCenter(selectionFrame_, card.get());
        return;
    }
    selectionFrame_->setVisible(false);
}

bool AccessoryListPanel::onTouchBegan(engine::Touch* touch) {
    if (!isRunning() || !UIHelper::isVisibleParent(this)) return false;
    const engine::Vec2 inGrid = background_->convertToNodeSpace(touch->getLocation());
    for (const auto& card : cards_) {
        if (!card->getBoundingBox().containsPoint(inGrid)) continue;
        // The id and the frame are set before the callback runs, so the callback can read the new
        // choice from the panel.
        selectedId_ = card->getItemId();
        selectionFrame_->setVisible(true);
        LayoutUtil::layoutCenter(selectionFrame_, card.get());
        if (selectCallback_) {
            selectCallback_(this);
            SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_ELECTRON);
            return true;
        }
        break;
    }
    // A touch between the cards is still claimed while it lies on the panel, so with swallowing on
    // it doesn't reach what is beneath.
    if (getParent() == nullptr) return false;
    return getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}
