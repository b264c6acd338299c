/*
 * Builds the prize wheel popup and runs its light. init() makes one cell per prize row and
 * layout() sets the cells around GO. Control then passes through events: onShowAd() raises
 * waitingVideo_, the ad-complete event reaches onGo(), which draws target_ and raises spinning_,
 * and update() moves lit_ round until it meets target_. onItemFlash() blinks that cell and ends in
 * onItemShow(). target_ and lit_ index items_, and target_ also indexes prizes_, so both lists
 * must keep the order that spinLuckyWheel() counts in.
 */
#include "screens/progression/TurntableView.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/items/RewardSpinConfigItem.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/ShopMgr.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "ui/ItemSprite.h"

using namespace engine;

namespace {
// Taken off the picture's height for the popup's size. The picture hangs from the popup's top
// edge, so its lowest 140 units reach below the popup's bounds.
constexpr float BOTTOM_MARGIN = 140;
constexpr float RING_SCALE = 1.3f;  // the ring of 3 x 3 cells across most of the picture
constexpr float CELL_MARGIN = 6;
}  // namespace

TurntableView* TurntableView::create() { return createAutoreleased<TurntableView>(); }

TurntableView::~TurntableView() { ResourceManager::getInstance()->releaseResources(this); }

bool TurntableView::init() {
    if (!PopupBase::init()) return false;
    background_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::TURNTABLE_BG);
    go_ = HighlightButton::create(TexturesConst::TURNTABLE_GO, [this](Ref*) { onShowAd(); });
    if (background_ == nullptr || go_ == nullptr) return false;
    const Size bg = background_->getContentSize();
    setContentSize(Size(bg.width, bg.height - BOTTOM_MARGIN));
    addChild(background_);
    background_->setAnchorPoint(Vec2(0.5f, 1));
    background_->setPosition(bg.width / 2, getContentSize().height);
    go_->setName("spin");
    // The menu lies at the popup's origin, so GO's bounding box inside it also holds for the
    // cells, which are children of the popup. layout() relies on this.
    Menu* menu = Menu::create({go_});
    menu->setPosition(0, 0);
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    // GO in the middle of the wheel's picture, the ring around it filling the picture.
    go_->setAnchorPoint(Vec2(0.5f, 0.5f));
    go_->setScale(RING_SCALE);
    // The picture is anchored at its top centre, so half its height down is its middle. A picture
    // 600 high gives a popup 460 high, and GO lands at 460 - 300 = 160.
    go_->setPosition(background_->getPosition() + Vec2(0, -bg.height / 2));
    for (const RewardSpinConfigItem* row : ShopMgr::getInstance()->getSpinPrizes()) {
        Node* item = createItem(row->getItem(), row->getNum());
        if (item == nullptr) return false;
        addChild(item);
        items_.emplace_back(item);
        prizes_.emplace_back(row->getItem(), row->getNum());
    }
    // Nothing to win: no spin is offered and no video asked for.
    go_->setEnabled(ShopMgr::getInstance()->canSpin());
    layout();
    return true;
}

// The parts are made and checked before the item node exists, so a failure returns null without a
// half-built cell, and init() then fails as a whole.
Node* TurntableView::createItem(int materialId, int count) {
    const bool fragment = MaterialMgr::isAccessoryFragment(materialId);
    ResourceManager* resources = ResourceManager::getInstance();
    Sprite* bg = resources->createSprite(
        this, fragment ? TexturesConst::TURNTABLE_ITEM_FRAGMENT_BG : TexturesConst::TURNTABLE_ITEM_BG);
    auto* icon = createAutoreleased<ItemSprite>();
    LabelEx* label = LabelManager::createLabel(std::to_string(count), 0, 24, 0xFFFFEC, false);
    Sprite* light = resources->createSprite(this, TexturesConst::TURNTABLE_ITEM_HIGHLIGHT);
    if (bg == nullptr || icon == nullptr || label == nullptr || light == nullptr) return nullptr;
    Node* item = Node::create();
    item->setContentSize(bg->getContentSize());
    item->addChild(bg);
    LayoutUtil::layoutParentCenter(bg);
    // The picture fills the cell's height at its left and the count stands right of it, so
    // neither covers the other.
    const Size cell = bg->getContentSize();
    icon->loadData(materialId, true);
    item->addChild(icon);
    UIHelper::fitHeight(icon, cell.height - 2 * CELL_MARGIN);
    LayoutUtil::layoutParentLeft(icon, CELL_MARGIN, 0);
    label->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
    item->addChild(label, 1);
    // The count gets what is left right of the placed icon: in a cell 120 wide with the icon
    // ending at 60, that is 120 - 60 - 12 = 48. The icon must be fitted and placed first.
    UIHelper::fitWidth(label, cell.width - icon->getBoundingBox().getMaxX() - 2 * CELL_MARGIN);
    LayoutUtil::layoutParentRight(label, -CELL_MARGIN, 0);
    if (fragment) {
        // The icon index is one less than the rank, so rank 3 asks for icon 2. A badge that can't
        // be made is skipped and the cell is still used.
        if (Sprite* rank =
                resources->createSprite(this, ResourceClass::getRankIcon(AccessoryMgr::getRank(materialId) - 1))) {
            item->addChild(rank, 1);
            LayoutUtil::layout(rank, 1, 0, icon, 1, 0, false, 0, 0);
        }
    }
    // Starts invisible. The light methods find this sprite again by LIGHT_TAG and change only its
    // opacity through fades.
    light->setOpacity(0);
    item->addChild(light, 9, LIGHT_TAG);
    LayoutUtil::layoutParentCenter(light);
    return item;
}

void TurntableView::layout() {
    // Clockwise from the top-left, each item touching GO at a corner.
    const struct {
        // ax, ay pick the item's own corner and tx, ty the corner of GO it touches, as fractions
        // of their sizes. The first entry puts the item's bottom-right corner on GO's top-left
        // corner.
        float ax, ay, tx, ty;
    } ring[ShopMgr::SPIN_PRIZE_COUNT] = {{1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 0},
                                         {0, 1, 1, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    const Rect box = go_->getBoundingBox();
    for (size_t i = 0; i < items_.size() && i < ShopMgr::SPIN_PRIZE_COUNT; ++i) {
        Node* item = items_[i].get();
        const Size size = item->getContentSize();
        const Vec2 corner(box.getMinX() + ring[i].tx * box.size.width, box.getMinY() + ring[i].ty * box.size.height);
        item->setAnchorPoint(Vec2(0, 0));
        item->setScale(RING_SCALE);
        // With the anchor at the lower left, the scaled size is subtracted where ax or ay is 1. If
        // GO's top-left corner is (200, 230) and the item is 100 x 100, the first cell goes to x =
        // 200 - 130 = 70, y = 230.
        item->setPosition(corner.x - ring[i].ax * size.width * RING_SCALE,
                          corner.y - ring[i].ay * size.height * RING_SCALE);
    }
}

void TurntableView::onEnter() {
    PopupBase::onEnter();
    // The last argument marks the listener as this view's, so that onExit() can remove it. The
    // callback holds a bare this and must not outlive the view.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::SYS_AD_COMPLETE, [this](EventCustom*) { onGo(); }, this);
    scheduleUpdate();
}

void TurntableView::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    unscheduleUpdate();
    PopupBase::onExit();
}

void TurntableView::onShowAd() {
    if (spinning_ || waitingVideo_ || !ShopMgr::getInstance()->canSpin()) return;
    // Raised before the video is requested, because onGo() ignores a completion that arrives while
    // the flag is down.
    waitingVideo_ = true;
    go_->setEnabled(false);
    PlatformHelper::showAdVideo();
}

void TurntableView::onGo() {
    // Only the video this wheel asked for spins it.
    if (spinning_ || !waitingVideo_) return;
    // Lowered at once, so a second completion event can't draw another prize.
    waitingVideo_ = false;
    // Given and saved before the light runs, so that closing the game meanwhile loses nothing.
    target_ = ShopMgr::getInstance()->spinLuckyWheel();
    if (target_ < 0) {
        QV_LOGW("wheel: nothing could be drawn; no spin");
        // onShowAd() disabled GO, so a draw that gave nothing has to restore it here.
        go_->setEnabled(ShopMgr::getInstance()->canSpin());
        return;
    }
    spinning_ = true;
    // Only the clocks restart. lit_ keeps its value, so a further spin sets off from the cell
    // where the last one stopped.
    spinTime_ = 0;
    stepTime_ = 0;
}

void TurntableView::update(float dt) {
    if (!spinning_) return;
    stepTime_ += dt;
    spinTime_ += dt;
    if (stepTime_ > STEP_TIME && !items_.empty()) {
        // The remainder is carried over: a step taken at 0.06 s leaves 0.01 s towards the next. A
        // frame makes one step at most, so cells are not skipped after a long frame.
        stepTime_ -= STEP_TIME;
        const int next = lit_ + 1 < static_cast<int>(items_.size()) ? lit_ + 1 : 0;
        onItemLight(next);
        onItemDark(lit_);
        lit_ = next;
        SoundManager::getInstance()->playEffect(SoundsConst::TURNTABLE_TURN, false);
    }
    // The light must both outlast the minimum time and stand on the prize. With eight cells a
    // round takes about 0.4 s, so the stop comes up to about that long after 1.5 s.
    if (spinTime_ > MIN_SPIN_TIME && target_ >= 0 && lit_ == target_) {
        spinning_ = false;
        onItemFlash(target_);
        SoundManager::getInstance()->playEffect(SoundsConst::TURNTABLE_STOP, false);
    }
}

void TurntableView::onItemLight(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    // The fade lasts one step, so a cell is fully bright about when the light moves on.
    if (Node* light = items_[index]->getChildByTag(LIGHT_TAG)) light->runAction(FadeIn::create(STEP_TIME));
}

void TurntableView::onItemDark(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    // Fading out takes two steps, which leaves a short tail behind the light.
    if (Node* light = items_[index]->getChildByTag(LIGHT_TAG)) light->runAction(FadeOut::create(0.1f));
}

void TurntableView::onItemFlash(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    Node* light = items_[index]->getChildByTag(LIGHT_TAG);
    if (light == nullptr) return;
    // The fade from the last step may still be running and would change the same opacity as the
    // blink.
    light->stopAllActions();
    Sequence* blink = Sequence::create({FadeIn::create(0.1f), FadeOut::create(0.1f)});
    // Three blinks of 0.2 s and a last fade in take 0.7 s before the prize window. The cell stays
    // lit until the next spin's first step darkens it.
    light->runAction(
        Sequence::create({Repeat::create(blink, 3), FadeIn::create(0.1f), CallFunc::create([this] { onItemShow(); })}));
}

void TurntableView::onItemShow() {
    if (target_ < 0 || target_ >= static_cast<int>(prizes_.size())) return;
    const ItemAmount prize = prizes_[target_];
    SceneManager* scenes = SceneManager::getInstance();
    if (PlatformHelper::isVideoReady()) {
        scenes->showReward(prize.first, prize.second, nullptr);
        go_->setEnabled(ShopMgr::getInstance()->canSpin());
    } else {
        // The callback holds a reference, so the wheel still exists when the prize window closes
        // and calls it.
        RefPtr<TurntableView> self(this);
        scenes->showReward(prize.first, prize.second, [self](PopupBase*) { self->onClose(); });
    }
}
