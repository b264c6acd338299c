/*
 * Plays the opening of one or ten boxes as a chain of animations, touches and timed actions. A
 * start method stores the items and plays the box animation; its end reveals the first item, and
 * each reveal's end waits for a touch that brings the next. The last touch or a skip lays out the
 * whole grid, while a single item goes straight to the finish, which brings the buttons back.
 * next_ and count_ track the progress, waiting_ says that a touch may advance, and finished_
 * blocks late touches and animation callbacks.
 */
#include "screens/home/SlotPage.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/GameEventMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"

using namespace engine;

namespace {

const Color4B SHADOW(0, 0, 0, 255);
constexpr int TEN = 10;
constexpr int GRID_COLUMNS = 5;
constexpr float POP_STEP = 0.1f;
constexpr float POP_TIME = 0.2f;

}  // namespace

// Covers the offer plates too, since init passes the page as owner to offers_.build.
SlotPage::~SlotPage() { ResourceManager::getInstance()->releaseResources(this); }

// Only accessory fragments can be new: one with no saved record, or with a record below level 1.
// The answer comes from the saved data and not from the current draw, so the same new fragment
// drawn twice is marked both times.
bool SlotPage::isNewItem(int itemId) {
    if (!MaterialMgr::isAccessoryFragment(itemId)) return false;
    const AccessoryItemSaver* owned = GameDataMgr::getInst(0)->getAccessory(itemId);
    return owned == nullptr || owned->getLevel() < 1;
}

// Returns null when the label cannot be made; init treats that as a failure, while the result grid
// just goes without the mark.
LabelEx* SlotPage::makeNewLabel(Node* cell) {
    LabelEx* label = LabelManager::createLabel(TextDefine::NEW, 2, 24, Color3B(255, 255, 236), false);
    if (label == nullptr) return nullptr;
    cell->addChild(label, 99);
    // Inside the cell's top-right corner, on its frame rather than across its edge.
    label->setAnchorPoint(Vec2(1, 1));
    const Size size = cell->getContentSize();
    label->setPosition(size.width - 5, size.height - 5);
    return label;
}

// Stops at the first missing piece and returns false with the earlier children still attached, so
// the page must not be used after a failure.
bool SlotPage::init() {
    if (!Node::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::SLOT_BG);
    boxBackground_ = resources->createSprite(this, TexturesConst::SLOT_BOX_BG);
    if (background_ == nullptr || boxBackground_ == nullptr) return false;
    const Size bg = background_->getContentSize();
    // Each axis is scaled on its own to fill the window, so the picture may stretch: 1000 by 500
    // in a 2000 by 1500 window is scaled by 2 and 3.
    background_->setScale(window.width / bg.width, window.height / bg.height);
    addChild(background_);
    addChild(boxBackground_);
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(boxBackground_);

    // Both skeletons share one set of data and differ only in the animation they are given later:
    // one opens the box, the other reveals the items.
    SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::SLOT_EFFECTS[1], 1);
    boxSkeleton_ = SkeletonAnimationExt::create(data);
    revealSkeleton_ = SkeletonAnimationExt::create(data);
    if (boxSkeleton_ == nullptr || revealSkeleton_ == nullptr) return false;
    for (SkeletonAnimationExt* skeleton : {boxSkeleton_, revealSkeleton_}) {
        addChild(skeleton);
        skeleton->setPosition(window.width / 2, window.height / 2 - 20);
    }
    // These two listeners drive the sequence. The animations are played without looping, so each
    // play reports its end once and moves the page on by one step.
    boxSkeleton_->setCompleteListener([this](TrackEntry* entry) { onBoxOpenFinished(entry); });
    revealSkeleton_->setCompleteListener([this](TrackEntry* entry) { onItemShowFinished(entry); });

    LabelEx* skipText = LabelManager::createLabel(TextDefine::SKIP, 0, 30, 0xFDB239, false);
    Sprite* skipImage = resources->createSprite(this, TexturesConst::SLOT_SKIP);
    skip_ = Node::create();
    if (skipText == nullptr || skipImage == nullptr || skip_ == nullptr) return false;
    skipText->enableShadow(SHADOW, Size(1, -1));
    const Size text = skipText->getContentSize();
    const Size image = skipImage->getContentSize();
    // A plain node does not grow with its children, so its size is set by hand. Text of 60 by 30
    // and an image of 40 by 36 give 105 by 36, which is also the area onTouchBegan tests.
    skip_->setContentSize(Size(text.width + image.width + 5, std::max(text.height, image.height)));
    skip_->addChild(skipText);
    skip_->addChild(skipImage);
    LayoutUtil::layoutParentLeft(skipText);
    LayoutUtil::layoutParentRight(skipImage);
    skip_->setName("skip");
    addChild(skip_, 2);
    LayoutUtil::layoutParentRightBottom(skip_, -20, 20);

    revealCell_ = createAutoreleased<CommonItem>();
    countLabel_ = LabelManager::createLabel("10", 0, 32, 0xFFFFEC, false);
    continueLabel_ = LabelManager::createLabel(TextDefine::Touch_screen_to_continue, 0, 35, 0xFDB239, false);
    if (revealCell_ == nullptr || countLabel_ == nullptr || continueLabel_ == nullptr) return false;
    revealCell_->hideNumber();
    revealCell_->setTouchSwallow(true);
    // Lets the cell's opacity carry over to its children, so the fades in onContinueShowItem act
    // on the whole cell.
    UIHelper::setCascadeOpacityEnabled(revealCell_);
    revealCell_->setOpacity(0);
    revealCell_->setIgnoreAnchorPointForPosition(false);
    revealCell_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(revealCell_, 1);
    LayoutUtil::layoutParentCenter(revealCell_);
    newLabel_ = makeNewLabel(revealCell_);
    if (newLabel_ == nullptr) return false;
    countLabel_->enableOutline(SHADOW, 1);
    countLabel_->setOpacity(0);
    addChild(countLabel_, 1);
    LayoutUtil::layoutBottom(countLabel_, revealCell_, 0, -25);
    continueLabel_->setOpacity(0);
    addChild(continueLabel_);
    LayoutUtil::layoutParentBottom(continueLabel_, 0, 20);

    menu_ = Menu::create();
    back_ = HighlightButton::create(TexturesConst::COMMON_BTN_BACK, [this](Ref*) { onBack(); });
    if (menu_ == nullptr || back_ == nullptr) return false;
    // The back button is placed against its parent's edges, so the menu has to be as large as the
    // page.
    menu_->setContentSize(getContentSize());
    menu_->setPosition(0, 0);
    addChild(menu_, 1);
    back_->setName("slot_back");
    menu_->addChild(back_);
    if (!offers_.build(
            this, menu_, this, [this] { onSlotOne(); }, [this] { onSlotTen(); }))
        return false;
    // Has to come after the back button and offers exist, because it also lays them out. They stay
    // hidden until a draw has finished.
    setButtonsVisible(false);
    return true;
}

void SlotPage::layoutButtons() {
    LayoutUtil::layoutParentLeftTop(back_);
    const float centre = getContentSize().width / 2;
    for (auto [button, dx] : {std::pair{offers_.one, -150.0f}, std::pair{offers_.ten, 150.0f}}) {
        // Works for any anchor: the button's middle lands 150 left or right of the page's centre
        // and its bottom edge at 30. A button 200 wide with anchor 0 is set at centre - 250, so
        // its middle is at centre - 150.
        const Size own = button->getContentSize();
        const Vec2 anchor = button->getAnchorPoint();
        button->setPosition(centre + dx - own.width * (0.5f - anchor.x), 30 + own.height * anchor.y);
    }
    // The plates are placed relative to the buttons, so the buttons must already be in position.
    LayoutUtil::layoutLeft(offers_.countdownPlate, offers_.one);
    LayoutUtil::layoutTop(offers_.oneCaption, offers_.one);
    LayoutUtil::layoutTop(offers_.tenCaption, offers_.ten);
}

void SlotPage::setButtonsVisible(bool visible) {
    // The list type is spelled out because the pointers are of different classes. Showing the
    // countdown plate here is provisional: the next update hides it again if no time is left.
    for (Node* node : std::initializer_list<Node*>{back_, offers_.one, offers_.ten, offers_.countdownPlate,
                                                   offers_.oneCaption, offers_.tenCaption})
        node->setVisible(visible);
    layoutButtons();
}

void SlotPage::onEnter() {
    Node::onEnter();
    // The page can enter more than once; a second listener would handle each touch twice.
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        EventDispatcher::getInstance().addNodeListener(listener_, this);
    }
    scheduleUpdate();
}

void SlotPage::update(float) {
    const int left = GameEventMgr::getInstance()->getSlotLeftTime();
    offers_.refresh(left);
}

void SlotPage::startOneSlot(const ItemAmount& item) {
    next_ = 0;
    count_ = 1;
    boxSkeleton_->setAnimationExt(0, "qianban_play", false);
    items_ = {item};
    onActionStartInit();
}

// Ten is also the upper limit: of twelve items the last two would be neither revealed nor placed
// in the grid, while seven items set count_ to 7.
void SlotPage::startTenSlot(const ItemAmounts& items) {
    next_ = 0;
    count_ = TEN;
    boxSkeleton_->setAnimationExt(0, "qianban_play", false);
    items_ = items;
    // A shorter list than ten reveals what it holds.
    if (static_cast<int>(items_.size()) < count_) count_ = static_cast<int>(items_.size());
    onActionStartInit();
}

void SlotPage::onActionStartInit() {
    finished_ = false;
    waiting_ = false;
    boxSkeleton_->setVisible(true);
    revealSkeleton_->setVisible(false);
    revealCell_->setOpacity(0);
    countLabel_->setOpacity(0);
    boxBackground_->setVisible(true);
    skip_->setVisible(false);
    // The cells are children of the page, so they are detached first; clearing the list alone
    // would not take them off the page.
    for (auto& cell : results_) cell->removeFromParent();
    results_.clear();
    setButtonsVisible(false);
    SoundManager::getInstance()->playEffect(SoundsConst::SLOT_BOXOPEN);
}

void SlotPage::onBoxOpenFinished(TrackEntry*) { onContinueShowItem(); }

void SlotPage::onContinueShowItem() {
    // Once the grid or the finish has begun, nothing may start another reveal.
    if (finished_) return;
    continueLabel_->stopActionByTag(BLINK_TAG);
    continueLabel_->setOpacity(0);
    if (next_ < count_) {
        const auto [id, count] = items_[static_cast<std::size_t>(next_)];
        const bool rare = AccessoryMgr::isGloden(AccessoryMgr::getRank(id));
        revealSkeleton_->setAnimationExt(0, rare ? "jinse_play" : "lanse_play", false);
        revealSkeleton_->setVisible(true);
        SoundManager::getInstance()->playEffect(rare ? SoundsConst::SLOT_ITEMSHOW_SPECIAL
                                                     : SoundsConst::SLOT_ITEMSHOW_NORMAL);
        // The cell gets an amount of 0 and has its number hidden, because countLabel_ shows the
        // amount here. The grid cells receive the real amount instead.
        revealCell_->loadData(id, 0, -1);
        revealCell_->setOpacity(0);
        newLabel_->setVisible(isNewItem(id));
        countLabel_->setString(std::to_string(count));
        countLabel_->setOpacity(0);
        for (Node* node : std::initializer_list<Node*>{revealCell_, countLabel_}) {
            // Stops a fade left from the previous item before starting anew. The cell and amount
            // wait 0.5 seconds and fade in over 0.3, so they are fully visible after 0.8.
            node->stopAllActions();
            node->runAction(Sequence::create({DelayTime::create(0.5f), FadeIn::create(0.3f)}));
        }
        // Touches are ignored until onItemShowFinished sets this again, so a reveal cannot be cut
        // short by tapping for the next item. next_ already points past the item being shown.
        waiting_ = false;
        ++next_;
        return;
    }
    // An empty list gets here straight from the box animation and finishes without a grid. A
    // single item has already been finished by onItemShowFinished.
    if (count_ <= 1) {
        onFinsihed();
    } else {
        onShowAllItem();
    }
}

void SlotPage::onItemShowFinished(TrackEntry*) {
    if (finished_) return;
    onShowContinue();
    skip_->setVisible(next_ < count_);
    waiting_ = true;
    // Must stay last: onFinsihed takes back the blinking label and the waiting state set just
    // above, so a single item needs no touch. Of ten items, the tenth makes next_ 10, which hides
    // skip and leaves one touch to open the grid.
    if (count_ == 1) onFinsihed();
}

void SlotPage::onShowContinue() {
    continueLabel_->stopActionByTag(BLINK_TAG);
    // The label starts at opacity 0 and the first fade goes to 0, so it becomes visible only after
    // 0.6 seconds and then blinks in a cycle of 1.2.
    Action* blink = RepeatForever::create(Sequence::create({FadeTo::create(0.6f, 0), FadeTo::create(0.6f, 255)}));
    blink->setTag(BLINK_TAG);
    continueLabel_->runAction(blink);
}

bool SlotPage::onTouchBegan(Touch* touch, Event*) {
    // The skip node's box is in page coordinates, so the touch is converted to them first. A skip
    // sets finished_ before the next line, so the same touch does not also advance the reveal.
    if (skip_->isVisible() && skip_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) onSkip();
    if (waiting_ && !finished_) onContinueShowItem();
    return true;
}

void SlotPage::onSkip() {
    revealSkeleton_->setVisible(false);
    // Skip stays visible while the next item is being revealed, so an animation may still be
    // running here; clearing its track ends it.
    revealSkeleton_->clearTracks();
    skip_->setVisible(false);
    onShowAllItem();
}

void SlotPage::onShowAllItem() {
    for (Node* node : std::initializer_list<Node*>{revealCell_, countLabel_}) {
        node->stopAllActions();
        node->setOpacity(0);
    }
    revealSkeleton_->setVisible(false);
    boxBackground_->setVisible(false);
    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    for (std::size_t i = 0; i < items_.size() && static_cast<int>(i) < count_; ++i) {
        auto* cell = createAutoreleased<CommonItem>();
        if (cell == nullptr) continue;
        cell->loadData(items_[i].first, items_[i].second, -1);
        cell->setTouchSwallow(true);
        // With the anchor in the middle, the cell grows from its own centre as it pops up from
        // half size.
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(cell, 2);
        if (isNewItem(items_[i].first)) makeNewLabel(cell);
        const Size size = cell->getContentSize();
        const float column = static_cast<float>(i % GRID_COLUMNS);
        const float row = static_cast<float>(i / GRID_COLUMNS);
        // For cells of 160 by 160 the columns lie at -360, -180, 0, 180 and 360 from the centre
        // and the two rows at +90 and -90. The 40 centres the columns for that width only; the
        // rows are even at any height.
        cell->setPosition(centre.x + 40 - 2.5f * size.width + column * (size.width + 20),
                          centre.y + 10 + size.height / 2 - row * (size.height + 20));
        UIHelper::setCascadeOpacityEnabled(cell);
        cell->setScale(0.5f);
        cell->setOpacity(0);
        cell->runAction(
            Sequence::create({DelayTime::create(POP_STEP * static_cast<float>(i)),
                              CallFunc::create([] { SoundManager::getInstance()->playEffect(SoundsConst::ITEM_SHOW); }),
                              Spawn::create({Ease::create(ScaleTo::create(POP_TIME, 1.0f), EaseCurve::BackOut),
                                             FadeIn::create(POP_TIME)})}));
        results_.emplace_back(cell);
    }
    // Set before the cells have popped up, so touches during the grid's animation do nothing.
    finished_ = true;
    // Time until the last cell has settled: ten cells give 0.1 * 9 + 0.2 = 1.1 seconds, and an
    // empty grid gives 0.
    const float grid = results_.empty() ? 0.0f : POP_STEP * static_cast<float>(results_.size() - 1) + POP_TIME;
    runAction(Sequence::create({DelayTime::create(grid), CallFunc::create([this] { onFinsihed(); })}));
}

void SlotPage::onFinsihed() {
    skip_->setVisible(false);
    finished_ = true;
    waiting_ = false;
    continueLabel_->stopActionByTag(BLINK_TAG);
    continueLabel_->setOpacity(0);
    // The buttons return only after this delay, so a new draw cannot be started before then.
    // finished_ stays true, so setting waiting_ does not let a touch advance anything.
    runAction(Sequence::create({DelayTime::create(FINISH_DELAY), CallFunc::create([this] {
                                    waiting_ = true;
                                    setButtonsVisible(true);
                                })}));
}

// Removal may destroy the page, so nothing that uses its members may follow.
void SlotPage::onBack() { removeFromParent(); }

void SlotPage::onSlotOne() {
    GameEventMgr* events = GameEventMgr::getInstance();
    // Any result other than OK leads to the recharge screen and leaves the page as it was. The
    // drawn item is fetched only after a successful call.
    if (events->slotOne() != ResultCode::OK) {
        SceneManager::getInstance()->showRecharge();
        return;
    }
    startOneSlot(events->getSlotOne());
}

void SlotPage::onSlotTen() {
    GameEventMgr* events = GameEventMgr::getInstance();
    if (events->slotTen() != ResultCode::OK) {
        SceneManager::getInstance()->showRecharge();
        return;
    }
    startTenSlot(events->getSlotTen());
}
