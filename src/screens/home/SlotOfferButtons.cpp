/*
 * Builds the two offer buttons with their prices, captions and countdown plate, then switches
 * between countdown and free label as the timer runs. build must have returned true before refresh
 * is called, because refresh uses the stored pointers without checking them. The owner passed in
 * tags the sprites, and SlotPage later releases its resources by the same pointer.
 */
#include "screens/home/SlotOfferButtons.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "ui/PriceNode.h"

using namespace engine;

namespace {

const Color4B SHADOW(0, 0, 0, 255);
const Color3B PRICE_COLOR(28, 55, 88);

LabelEx* shadowed(int textId, int size, int rgb) {
    LabelEx* label = LabelManager::createLabel(textId, 0, size, rgb, false);
    if (label != nullptr) label->enableShadow(SHADOW, Size(1, -1));
    return label;
}

Sprite* captionPlate(const void* owner, int textId) {
    Sprite* plate = ResourceManager::getInstance()->createSprite(owner, TexturesConst::COMMON_CURRENCY_BG);
    LabelEx* caption = shadowed(textId, 30, 0xFFFFEC);
    if (plate == nullptr || caption == nullptr) return nullptr;
    plate->addChild(caption);
    LayoutUtil::layoutParentCenter(caption);
    return plate;
}

}  // namespace

bool SlotOfferButtons::build(const void* owner, Menu* menu, Node* parent, std::function<void()> onOne,
                             std::function<void()> onTen) {
    // Each button keeps its own copy of the callback, so the caller's may go out of scope. An
    // empty function would throw on the first press.
    one = HighlightButton::create(TexturesConst::SHOP_BTN_BUY_2, [onOne](Ref*) { onOne(); });
    ten = HighlightButton::create(TexturesConst::SHOP_BTN_BUY_2, [onTen](Ref*) { onTen(); });
    onePrice = PriceNode::create(GameEventMgr::PRICE_SLOT_ONE, PRICE_CRYSTAL, 30, 0);
    tenPrice = PriceNode::create(GameEventMgr::PRICE_SLOT_TEN, PRICE_CRYSTAL, 30, 0);
    oneCaption = captionPlate(owner, TextDefine::ONE_BOX);
    tenCaption = captionPlate(owner, TextDefine::TEN_BOX);
    free = shadowed(TextDefine::FREE, 30, 0xFFFFEC);
    countdownPlate = ResourceManager::getInstance()->createSprite(owner, TexturesConst::COMMON_CURRENCY_BG);
    Sprite* clock = ResourceManager::getInstance()->createSprite(owner, TexturesConst::CLOCK);
    // The zeros reserve the width: the label to the right is placed once against this text, and
    // refresh changes the text without a new layout.
    countdown = LabelManager::createLabel("00:00:00", 0, 24, 0xFDB239, false);
    LabelEx* plateFree = shadowed(TextDefine::FREE, 24, 0xFFFFEC);
    // Everything is checked before anything is attached, so a failure leaves the menu and the
    // parent as they were.
    if (one == nullptr || ten == nullptr || onePrice == nullptr || tenPrice == nullptr || oneCaption == nullptr ||
        tenCaption == nullptr || free == nullptr || countdownPlate == nullptr || clock == nullptr ||
        countdown == nullptr || plateFree == nullptr)
        return false;
    one->setName("slot_one");
    ten->setName("slot_ten");
    menu->addChild(one);
    menu->addChild(ten);
    for (auto [button, price] : {std::pair{one, onePrice}, std::pair{ten, tenPrice}}) {
        price->setColor(PRICE_COLOR);
        button->addChild(price, 3);
        LayoutUtil::layoutParentCenter(price);
    }
    // Shares the centre of the button with the price; refresh shows the price above zero seconds
    // and this label at zero, so the two never overlap.
    one->addChild(free, 3);
    LayoutUtil::layoutParentCenter(free);
    free->setVisible(false);
    parent->addChild(oneCaption, 1);
    parent->addChild(tenCaption, 1);
    parent->addChild(countdownPlate, 1);
    countdownPlate->addChild(clock);
    countdownPlate->addChild(countdown);
    countdownPlate->addChild(plateFree);
    countdown->enableShadow(SHADOW, Size(1, -1));
    // Taking off half the clock's width keeps its centre 40 in from the plate's edge: a clock 30
    // wide gets an offset of 25.
    LayoutUtil::layoutParentLeft(clock, 40 - clock->getContentSize().width / 2, 0);
    countdown->setAnchorPoint(Vec2(0, 0.5f));
    LayoutUtil::layoutRight(countdown, clock, 5, 0);
    // Beside the countdown's hours, minutes and seconds, which keep one width as they count.
    LayoutUtil::layoutRight(plateFree, countdown, 8, 0);
    return true;
}

// The price is a child of the one-box button and hides with it, but the countdown plate hangs on
// the parent and must test the button's visibility itself. With 90 seconds left the plate and
// price show; at 0 both go and the free label appears.
void SlotOfferButtons::refresh(int secondsLeft) {
    const bool shown = one->isVisible();
    if (secondsLeft > 0) countdown->setString(MStringUtils::toTimeStringHourMinuteSecond(secondsLeft));
    countdownPlate->setVisible(shown && secondsLeft > 0);
    onePrice->setVisible(secondsLeft > 0);
    free->setVisible(shown && secondsLeft == 0);
}
