/*
 * Shows the sale banner as one large button that leads to the shop. init sizes the page to the
 * banner, onEnter registers a touch listener, and onTouchBegan picks the shop tab and changes the
 * scene as soon as a touch lands on the page.
 */
#include "screens/home/EventWeeklySalePage.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"

using namespace engine;

namespace {

// The shop's first tab, the crystal page.
constexpr int SHOP_CRYSTAL_TAB = 0;

}  // namespace

EventWeeklySalePage::~EventWeeklySalePage() { ResourceManager::getInstance()->releaseResources(this); }

bool EventWeeklySalePage::init() {
    if (!Node::init()) return false;
    banner_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::WEEKLYSALE_IMG);
    label_ = LabelManager::createLabel(TextDefine::GO_TO_BUY, 3, 40, 0xFFFFFF, false);
    if (banner_ == nullptr || label_ == nullptr) return false;
    setContentSize(banner_->getContentSize());
    addChild(banner_);
    LayoutUtil::layoutParentCenter(banner_);
    banner_->addChild(label_);
    // Where the buy button is painted in the picture.
    label_->setAnchorPoint(Vec2(0.5f, 0.5f));
    label_->setPosition(banner_->getContentSize().width - 139, 59);
    return true;
}

void EventWeeklySalePage::onEnter() {
    Node::onEnter();
    // Entering again keeps the first listener, so a touch is not handled twice.
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

bool EventWeeklySalePage::onTouchBegan(Touch* touch, Event*) {
    // A hidden page or a hidden parent lets the touch pass on to others. The parent is also needed
    // for the conversion below.
    if (!isVisible() || !UIHelper::isVisibleParent(this) || getParent() == nullptr) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to those first.
    if (!getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()))) return false;
    // The tab is stored before the scene change, so it is already set when the shop is built.
    UIDataCache::getInstance()->setShopTabIdx(SHOP_CRYSTAL_TAB);
    SceneManager::getInstance()->goScene(SceneManager::SHOP, true);
    return true;
}
