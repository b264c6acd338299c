/*
 * Builds one gift-pack page for an event id, keeps its countdown current and turns a tap on the
 * price into a purchase. The picture is made first because the labels and goods are added as its
 * children; the goods come last because they may replace the prices the labels began with. Packs
 * with local rows list their goods as cells, the cube pack plays eight animations, and the weapon
 * and skin packs show the picture alone. A purchase goes from onTouchBegan() through onPurchase()
 * to ScreenPurchases under the key from getPurchaseKey().
 */
#include "screens/home/EventGiftpackPage.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ScreenPurchases.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "document/GiftpackSaver.h"
#include "document/ShopSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ShopMgr.h"
#include "platform/IAPHelper.h"
#include "screens/home/EventPriceText.h"
#include "ui/CommonItem.h"

using namespace engine;

namespace {

// The cube pack's eight weapon animations.
const char* const CUBE_ANIMATIONS[] = {"jiqiangpao_play", "sandanpao_play", "zhongpao_play",   "jiguangpao_play",
                                       "jujita_play",     "liudanta_play",  "bingdongta_play", "dianta_play"};
// Tables of the local accessory pack's rows.
constexpr int ACCESSORY_TABLE_V2 = 2;

// A new kind of pack needs a case here and one in onPurchase(), whose default returns without
// buying.
const char* backgroundOf(int eventId) {
    switch (eventId) {
        case GameEventMgr::EVENT_GIFTPACK_WEAPON:
            return TexturesConst::GIFTPACK_IMG_WEAPONS;
        case GameEventMgr::EVENT_GIFTPACK_CUBE:
            return TexturesConst::GIFTPACK_IMG_CUBES;
        case GameEventMgr::EVENT_GIFTPACK_ACCESSORY:
            return TexturesConst::GIFTPACK_IMG_ACCESSORY;
        case GameEventMgr::EVENT_GIFTPACK_SKIN:
            return TexturesConst::GIFTPACK_IMG_SKIN;
        case GameEventMgr::EVENT_GIFTPACK_RESEARCH:
            return TexturesConst::GIFTPACK_IMG_RESEARCH;
        default:
            return nullptr;
    }
}

// True for the two packs whose goods and prices are read from a saved row. It decides both where
// the time label stands and which branch initItems() takes, so the two stay in agreement.
bool hasLocalRows(int eventId) {
    return eventId == GameEventMgr::EVENT_GIFTPACK_ACCESSORY || eventId == GameEventMgr::EVENT_GIFTPACK_RESEARCH;
}

}  // namespace

EventGiftpackPage* EventGiftpackPage::create(int eventId) { return createAutoreleased<EventGiftpackPage>(eventId); }

// The sprites were requested with this page as their owner, and this gives all of them back under
// the same owner.
EventGiftpackPage::~EventGiftpackPage() { ResourceManager::getInstance()->releaseResources(this); }

// The saver's index is the distance from the weapon pack's id, so the weapon pack is 0 and the
// next id is 1. When the shop document has no entry for the pack, row 0 is used.
int EventGiftpackPage::localConfigId() const {
    const GiftpackSaver* pack = saverOf<ShopSaver>()->getGiftpackLocal(eventId_ - GameEventMgr::EVENT_GIFTPACK_WEAPON);
    return pack != nullptr ? pack->getConfigId() : 0;
}

bool EventGiftpackPage::init() {
    // The id is checked before anything is built, so an id that is no gift pack fails here.
    if (!Node::init() || !GameEventMgr::isGiftpack(eventId_)) return false;
    if (!initBackground() || !initLabel()) return false;
    initItems();
    // The line goes across the full price only now, because initItems() may change that label's
    // text and move it. Placed earlier, the line would stay where the old text was.
    LayoutUtil::layoutCenter(priceLine_, orgPriceLabel_);
    return true;
}

bool EventGiftpackPage::initBackground() {
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, backgroundOf(eventId_));
    priceLine_ = resources->createSprite(this, TexturesConst::PRICE_LINE);
    if (background_ == nullptr || priceLine_ == nullptr) return false;
    // The page takes the picture's size, so the price area, which is given in page space, matches
    // the spot drawn on the picture.
    setContentSize(background_->getContentSize());
    addChild(background_);
    LayoutUtil::layoutParentCenter(background_);
    // Order 1 draws the line above the price labels, which are added without an order of their
    // own.
    background_->addChild(priceLine_, 1);
    return true;
}

bool EventGiftpackPage::initLabel() {
    timeLabel_ = LabelManager::createLabel("", 0, 30, 0xFFFFEC, false);
    const int price = IAPHelper::getInstance()->getItemPrice(IAPHelper::getInstance()->getGiftpackId(eventId_));
    priceLabel_ = LabelManager::createLabel(EventPriceText::fromCents(price), 3, 36, 0xFFFFFF, false);
    // The full price uses the same index as the saver, the distance from the weapon pack's id,
    // while the store price above goes by product id.
    const int org = ShopMgr::getInstance()->getLocalGiftpackOrgPrice(eventId_ - GameEventMgr::EVENT_GIFTPACK_WEAPON);
    orgPriceLabel_ = LabelManager::createLabel(EventPriceText::fromCents(org), 3, 24, 0xFFFFFF, false);
    if (timeLabel_ == nullptr || priceLabel_ == nullptr || orgPriceLabel_ == nullptr) return false;
    for (LabelEx* label : {timeLabel_, priceLabel_, orgPriceLabel_}) {
        // With the anchor in the middle, a text that changes later grows evenly to both sides of
        // its position.
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        background_->addChild(label);
    }
    if (hasLocalRows(eventId_)) {
        timeLabel_->setPosition(825, 145);
    } else {
        timeLabel_->setPosition(486, 28);
    }
    priceLabel_->setPosition(830, 40);
    // This is placed from the price label, so the price label needs its position first.
    LayoutUtil::layoutTop(orgPriceLabel_, priceLabel_);
    return true;
}

void EventGiftpackPage::initItems() {
    ShopMgr* shop = ShopMgr::getInstance();
    if (hasLocalRows(eventId_)) {
        const int row = localConfigId();
        const bool accessory = eventId_ == GameEventMgr::EVENT_GIFTPACK_ACCESSORY;
        const ItemAmounts goods =
            accessory ? shop->getLocalGPAccessoryItems(row, ACCESSORY_TABLE_V2) : shop->getLocalGPResearchItems(row);
        const int price =
            accessory ? shop->getLocalGPAccessoryPrice(row, ACCESSORY_TABLE_V2) : shop->getLocalGPResearchPrice(row);
        const int org = accessory ? shop->getLocalGPAccessoryPriceOrg(row, ACCESSORY_TABLE_V2)
                                  : shop->getLocalGPResearchPriceOrg(row);
        // For these two packs the row's prices replace the ones initLabel() set.
        priceLabel_->setString(EventPriceText::fromCents(price));
        orgPriceLabel_->setString(EventPriceText::fromCents(org));
        // The new texts can have other sizes, so the full price is placed above the price again.
        LayoutUtil::layoutTop(orgPriceLabel_, priceLabel_);
        Node* previous = nullptr;
        for (const auto& [id, count] : goods) {
            auto* cell = createAutoreleased<CommonItem>();
            // A cell that could not be made is skipped and previous stays at the last good one, so
            // the row closes up without a gap.
            if (cell == nullptr) continue;
            cell->loadData(id, count, -1);
            cell->setScale(0.8f);
            background_->addChild(cell, 2);
            // The first cell is placed against the picture and each later one 10 to the right of
            // its neighbour.
            if (previous == nullptr) {
                cell->setIgnoreAnchorPointForPosition(false);
                LayoutUtil::layout(cell, 0, 0, background_, 0, 0, true, 80, 12);
            } else {
                LayoutUtil::layoutRight(cell, previous, 10, 0);
            }
            // items_ holds a reference of its own, so the nodes behind getItemNodes() stay alive
            // even if they are taken off the picture.
            items_.emplace_back(cell);
            previous = cell;
        }
        return;
    }
    // The weapon and skin packs end here with the picture and labels alone.
    if (eventId_ != GameEventMgr::EVENT_GIFTPACK_CUBE) return;
    SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::MOFANG_EFFECTS[1], 1);
    // The bound has to match the length of CUBE_ANIMATIONS, which is indexed by the same counter.
    for (int i = 0; i < 8; ++i) {
        auto* weapon = SkeletonAnimationExt::create(data);
        if (weapon == nullptr) continue;
        weapon->setScale(0.75f);
        weapon->setAnimationExt(0, CUBE_ANIMATIONS[i], true);
        // Four to a row, filled from the left and the top. For i = 5 the column is 1 and the row
        // is 1, which gives x = 119 + 242 = 361 and y = 490 - 208 = 282.
        weapon->setPosition(119 + 242.0f * static_cast<float>(i % 4), 490 - 208.0f * static_cast<float>(i / 4));
        background_->addChild(weapon, 2);
        items_.emplace_back(weapon);
    }
}

void EventGiftpackPage::onEnter() {
    Node::onEnter();
    initEvents();
    scheduleUpdate();
}

void EventGiftpackPage::initEvents() {
    // onEnter() runs again whenever the page is put back into a running scene; this check keeps it
    // from adding a second listener, with which one tap would buy twice.
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    // A touch is swallowed only when onTouchBegan() returns true, so taps outside the price area
    // still reach what lies below.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void EventGiftpackPage::update(float) {
    const int64_t left = GameEventMgr::getInstance()->getLeftTime(eventId_);
    // The text is rebuilt only when the time left has changed, not on every frame. lastLeft_
    // starts at 0, so a first value of 0 keeps the empty text from initLabel().
    if (left == lastLeft_) return;
    lastLeft_ = left;
    timeLabel_->setString(MStringUtils::toTimeStringHourMinuteSecond(static_cast<int32_t>(left)));
}

bool EventGiftpackPage::onTouchBegan(Touch* touch, Event*) {
    // A hidden page, or one under a hidden parent, must not take the tap, since its price is not
    // on the screen.
    if (!isVisible() || !UIHelper::isVisibleParent(this)) return false;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // The area runs from x = 675 to 960 and from y = 0 to 130. The purchase starts as the finger
    // goes down, without waiting for its release.
    if (!Rect(PRICE_AREA_X, 0, PRICE_AREA_WIDTH, PRICE_AREA_HEIGHT).containsPoint(point)) return false;
    onPurchase();
    return true;
}

// Without a product id the key is made from the event id, such as "giftpack_203" for event 203, so
// it is never empty and differs from pack to pack.
std::string EventGiftpackPage::getPurchaseKey() const {
    const std::string product = IAPHelper::getInstance()->getGiftpackId(eventId_);
    return product.empty() ? "giftpack_" + std::to_string(eventId_) : product;
}

void EventGiftpackPage::onPurchase() {
    IAPHelper* store = IAPHelper::getInstance();
    // The row is read at the tap rather than kept from init(), so the purchase uses the row saved
    // at that moment.
    const int row = localConfigId();
    std::function<void()> start;
    // Each function copies the store pointer and, where needed, the row, but not the page. It can
    // therefore still run after the page is gone.
    switch (eventId_) {
        case GameEventMgr::EVENT_GIFTPACK_WEAPON:
            start = [store] { store->purchaseGiftpackWeapon(); };
            break;
        case GameEventMgr::EVENT_GIFTPACK_CUBE:
            start = [store] { store->purchaseGiftpackCube(); };
            break;
        case GameEventMgr::EVENT_GIFTPACK_ACCESSORY:
            start = [store, row] { store->purchaseGiftpackAccessory(row); };
            break;
        case GameEventMgr::EVENT_GIFTPACK_SKIN:
            start = [store] { store->purchaseGiftpackSkin(); };
            break;
        case GameEventMgr::EVENT_GIFTPACK_RESEARCH:
            start = [store, row] { store->purchaseGiftpackResearch(row); };
            break;
        default:
            return;
    }
    ScreenPurchases::start(getPurchaseKey(), nullptr, start);
}
