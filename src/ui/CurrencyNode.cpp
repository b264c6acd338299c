/*
 * Shows a number beside an icon in one of two looks, and lets the material id decide the rest: the
 * picture, the animation, the worker total and whether a tap counts. loadItem sets the id and
 * icon, loadData writes a number and lays out again, and updateData feeds loadData from the
 * player's stock. onEnter and onExit add and remove the event and touch listeners as a pair.
 * Neither init nor onEnter reads the owned count, so the owner must call updateData or loadData
 * for a first value.
 */
#include "ui/CurrencyNode.h"

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/NumberLabel.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "document/GameDataMgr.h"
#include "document/MineSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/ManagerDocs.h"
#include "ui/PopupMgr.h"
#include "ui/UiServices.h"

using namespace engine;

CurrencyNode* CurrencyNode::create(int materialId, bool subscribe) {
    return createAutoreleased<CurrencyNode>(materialId, subscribe);
}

// Pictures are requested with this node as their owner, so one call here covers them all, later
// icons from loadItem() included.
CurrencyNode::~CurrencyNode() { ResourceManager::getInstance()->releaseResources(this); }

std::string CurrencyNode::iconPathOf(int id) {
    switch (id) {
        case CRYSTAL:
            return TexturesConst::CRYSTAL;
        case COIN:
            return TexturesConst::COIN;
        case WORKER:
            return TexturesConst::WORKER;
        case BREAD:
            return TexturesConst::BREAD;
        default:
            return ResourceClass::getItemIcon(id);
    }
}

bool CurrencyNode::init() {
    if (!Node::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    // The coin picture only gets the sprite made. loadItem() below sets the frame for the real id
    // and needs icon_ to exist.
    icon_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::COIN);
    if (background_ == nullptr || icon_ == nullptr) return false;
    loadItem(materialId_);
    number_ = LabelManager::createNumberLabel(0, 24, 0xFDB239, "%d", 0);
    if (number_ == nullptr) return false;
    // Anchored at its right edge, so a longer number grows to the left, towards the icon.
    number_->setAnchorPoint(Vec2(1, 0.5f));
    background_->setPreferredSize(Size(154, 32));
    addChild(background_);
    addChild(icon_, 1);
    addChild(number_, 1);
    setContentSize(background_->getContentSize());
    if (materialId_ == CRYSTAL || materialId_ == COIN) {
        skeleton_ =
            SkeletonAnimationExt::create(SpineDataCache::getInstance()->addSpineData(SpinesConst::UI_CRYSTAL[1], 1));
        if (skeleton_ != nullptr) {
            skeleton_->setAnimationExt(0, materialId_ == CRYSTAL ? "zuanshi_Play" : "jinbi_Play", true);
            icon_->addChild(skeleton_);
            LayoutUtil::layoutParentCenter(skeleton_, 0, 0);
        }
    } else if (materialId_ == WORKER) {
        const MineSaver* mines = saverOf<MineSaver>();
        // The total is written once, here; loadData() changes only the number in front of it.
        // Without a mine document it reads 0.
        workerTotal_ = LabelManager::createLabel(" / " + std::to_string(mines != nullptr ? mines->getWorkerTotal() : 0),
                                                 0, 24, 0xFDB239, false);
        if (workerTotal_ != nullptr) {
            workerTotal_->setAnchorPoint(Vec2(1, 0.5f));
            addChild(workerTotal_, 1);
        }
    }
    layout();
    return true;
}

void CurrencyNode::loadItem(int id) {
    materialId_ = id;
    // Only the crystal counter takes a tap.
    setName(id == CRYSTAL ? "crystal_counter" : "");
    const std::string path = iconPathOf(id);
    if (path == iconPath_) return;
    iconPath_ = path;
    if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) icon_->setSpriteFrame(frame);
}

void CurrencyNode::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    if (homeBg_ != nullptr) LayoutUtil::layoutParentCenter(homeBg_, 0, 0);
    if (homeStyle_) {
        LayoutUtil::layoutParentLeft(icon_, 25, 0);
        LayoutUtil::layoutParentCenter(number_, 5, 0);
    } else {
        LayoutUtil::layoutParentLeft(icon_, 5, 0);
        LayoutUtil::layoutParentRight(number_, -5, 0);
    }
    if (workerTotal_ != nullptr) {
        // (1 - anchor x) * width is the way from the number's anchor to its right edge: 0 for the
        // plain look's anchor of 1, and 20 for a number 40 wide with the home look's anchor of
        // 0.5. The total's right end goes there first, and then the number moves to the total's
        // left, so the pair ends where the number alone would.
        workerTotal_->setPosition(number_->getPosition() +
                                  Vec2((1 - number_->getAnchorPoint().x) * number_->getBoundingBox().size.width, 0));
        LayoutUtil::layoutLeft(number_, workerTotal_, 0, 0);
    }
}

void CurrencyNode::loadData(int n) {
    number_->setNumber(n);
    // A new number can have a new width, and the worker total is placed from that width.
    layout();
}

void CurrencyNode::updateData() { loadData(GameDataMgr::getInst(0)->getMaterial(materialId_)); }

void CurrencyNode::setHomeStyle(bool home) {
    if (home == homeStyle_) return;
    if (home && homeBg_ == nullptr) {
        homeBg_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::COMMON_CURRENCY_BG);
        if (homeBg_ != nullptr) {
            ++homeBgMade_;
            addChild(homeBg_);
            setContentSize(homeBg_->getContentSize());
        }
    }
    background_->setVisible(!home);
    if (homeBg_ != nullptr) homeBg_->setVisible(home);
    number_->setAnchorPoint(home ? Vec2(0.5f, 0.5f) : Vec2(1, 0.5f));
    // Must be set before layout(), which picks its offsets by it.
    homeStyle_ = home;
    layout();
}

void CurrencyNode::onEnter() {
    Node::onEnter();
    if (subscribe_) {
        CustomEventMgr::getInstance()->addEvent(
            EventDef::UI_updateMaterial, [this](EventCustom*) { updateData(); }, this);
    }
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void CurrencyNode::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    if (listener_) EventDispatcher::getInstance().removeListener(listener_.get());
    listener_.reset();
    Node::onExit();
}

bool CurrencyNode::touchBegan(Touch* touch) {
    // Other counters refuse the touch, so it goes on to whatever lies beneath although the
    // listener swallows.
    if (materialId_ != CRYSTAL || getParent() == nullptr) return false;
    // getBoundingBox() is in the parent's space, so the touch is converted through the parent, not
    // through this node.
    if (!getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()))) return false;
    if (ScreenPopupFactory* factory = UiServices::popupFactory())
        PopupMgr::getInstance()->addPopup(factory->createRechargePopup(), true);
    return true;
}
