/*
 * Shows a gift pack with its contents, price, remaining buys and refill time, and buys it. The row
 * gives the fixed terms, while the saver in ShopSaver holds the changing count and the time of its
 * last update. updateNum turns that count into the label and the button state; the countdown is
 * worked out anew on each frame once the cell has entered the scene. A purchase goes through
 * ShopMgr, and its result code decides between a crystal event, an error and the rewards.
 */
#include "screens/progression/ShopPackItem.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "config/items/ShopGiftpackConfigItem.h"
#include "document/GameDataMgr.h"
#include "document/GiftpackSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/GameDays.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"
#include "ui/ItemContainerSimple.h"
#include "ui/PriceNode.h"

using namespace engine;

namespace {
void shadowed(LabelEx* label) { label->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0); }
}  // namespace

// The row is read throughout the cell's life, also by the frame update and the buy button, so it
// must stay valid as long as the cell does.
ShopPackItem* ShopPackItem::create(const ShopGiftpackConfigItem* row) {
    if (row == nullptr) return nullptr;
    return createAutoreleased<ShopPackItem>(row);
}

ShopPackItem::~ShopPackItem() { ResourceManager::getInstance()->releaseResources(this); }

bool ShopPackItem::init() {
    // initItems adds to background_, sizes the menu from the cell and writes to the labels, so
    // initBackground has to succeed first. layout then needs the nodes of both.
    if (!TableViewCell::init() || !initBackground() || !initItems()) return false;
    layout();
    return true;
}

bool ShopPackItem::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::SHOP_ITEM_BG, 248, 304, 1, 1, 1, 1);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(Size(348, 304));
    addChild(background_);
    setContentSize(background_->getContentSize());
    StringManager* strings = StringManager::getInstance();
    nameLabel_ = LabelManager::createLabel(strings->getShopPackName(row_->getConfigId()), 0, 30, 0xD1F8FF, false);
    buysLeft_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    // The zeros are a placeholder; showCountdown writes the real time or hides the label before
    // init ends.
    countdown_ = LabelManager::createLabel("00:00:00", 0, 24, 0xFFFFEC, false);
    if (nameLabel_ == nullptr || buysLeft_ == nullptr || countdown_ == nullptr) return false;
    for (LabelEx* label : {nameLabel_, buysLeft_, countdown_}) shadowed(label);
    // The name is at z 3 to stay in front of the animation, which is at z 2.
    background_->addChild(nameLabel_, 3);
    background_->addChild(buysLeft_);
    background_->addChild(countdown_, 1);

    // The animation is decoration: without its data, or if it cannot be made, animation_ stays
    // null and the cell is still built. layout therefore tests it before placing it.
    if (SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::UI_SHOP_GIFTPACK[1], 1.0f)) {
        animation_ = SkeletonAnimationExt::create(data);
        if (animation_ != nullptr) {
            // The animation is chosen by the row's icon number, so icon 3 plays "3_play", in a
            // loop.
            animation_->setAnimationExt(0, std::to_string(row_->getIcon()) + "_play", true);
            animation_->setScale(0.5f);
            background_->addChild(animation_, 2);
        }
    }
    discountBadge_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::SHOP_OFF_BG);
    if (discountBadge_ == nullptr) return false;
    background_->addChild(discountBadge_, 1);
    // An off rate of 30 reads "30% " followed by the translated word.
    LabelEx* off = LabelManager::createLabel(
        std::to_string(row_->getOffRate()) + "% " + strings->getString(TextDefine::SHOP_OFF), 0, 24, 0xFFFFEC, false);
    if (off == nullptr) return false;
    off->enableOutline(Color4B(0, 0, 0, 255), 1);
    discountBadge_->addChild(off);
    LayoutUtil::layoutParentCenter(off);
    return true;
}

bool ShopPackItem::initItems() {
    buyButton_ = HighlightButton::create(TexturesConst::SHOP_BTN_BUY_1, [this](Ref*) { onBuy(); });
    price_ = PriceNode::create(static_cast<float>(row_->getPrice()), PRICE_CRYSTAL, 30, 3);
    if (buyButton_ == nullptr || price_ == nullptr) return false;
    buyButton_->setName("buy_pack_" + std::to_string(row_->getConfigId()));
    Menu* menu = Menu::create({buyButton_});
    menu->setPosition(0, 0);
    // The menu takes the cell's size so that placing the button against its parent in layout is
    // the same as placing it against the cell.
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    buyButton_->addChild(price_);
    LayoutUtil::layoutParentCenter(price_);

    StringManager* strings = StringManager::getInstance();
    vipBadge_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::SHOP_VIP_BG);
    LabelEx* vip = LabelManager::createLabel(
        strings->getString(TextDefine::VIP) + " " + std::to_string(row_->getVipLv()), 0, 18, 0xFFFFEC, false);
    LabelEx* only = LabelManager::createLabel(TextDefine::ONLY, 0, 18, 0xFFFFEC, false);
    if (vipBadge_ == nullptr || vip == nullptr || only == nullptr) return false;
    for (LabelEx* label : {vip, only}) {
        label->enableOutline(Color4B(0, 0, 0, 255), 1);
        vipBadge_->addChild(label);
    }
    LayoutUtil::layoutParentTop(vip, 0, -8);
    LayoutUtil::layoutParentBottom(only, 0, 8);
    // The two labels are children of the badge and tilt with it.
    vipBadge_->setRotation(-15);
    // A pack with VIP level 0 is open to everyone and hides the badge. The node still exists, so
    // layout can place it without a test.
    vipBadge_->setVisible(row_->getVipLv() != 0);
    buyButton_->addChild(vipBadge_, 5);

    contents_ = createAutoreleased<ItemContainerSimple>();
    if (contents_ == nullptr) return false;
    background_->addChild(contents_);
    // Room for three items of width 162, which is 486 by 194. The scale of 0.6 below brings it to
    // about 292 by 116, narrower than the 348 of the background.
    contents_->setContentSize(Size(3 * 162, 194));
    contents_->loadData(ShopMgr::getInstance()->getGiftpackItems(row_->getConfigId()), ItemContainerSimple::CENTRED);
    contents_->setScale(0.6f);
    // Both calls come last because they use the button, the price and the labels made above.
    updateNum();
    showCountdown();
    return true;
}

void ShopPackItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentBottom(buyButton_, 0, -10);
    LayoutUtil::layoutParentTop(nameLabel_, 0, -5);
    if (animation_ != nullptr) LayoutUtil::layoutParentLeftTop(animation_, 46, -38);
    LayoutUtil::layoutParentLeftBottom(buysLeft_, 10, 80);
    // Placed again here although updateNum has already done it, because buysLeft_ has only now
    // moved to its final position.
    LayoutUtil::layoutRight(countdown_, buysLeft_, 15, 0);
    LayoutUtil::layoutParentCenter(contents_, 0, 20);
    LayoutUtil::layoutParentRightTop(vipBadge_, 36, 5);
    LayoutUtil::layoutParentRightBottom(discountBadge_, 0, 76);
}

void ShopPackItem::onEnter() {
    TableViewCell::onEnter();
    // Starts the calls to update; without it the countdown would keep the time written in init.
    scheduleUpdate();
}

void ShopPackItem::updateNum() {
    const GiftpackSaver* saver = saverOf<ShopSaver>()->getGiftpack(row_->getConfigId());
    // A recover hour of 0 marks a pack that never refills, so it shows the "only once" text.
    // Others show the buys left and the maximum, for example "1 / 3".
    if (row_->getRecoverHour() != 0) {
        buysLeft_->setString(std::to_string(saver->getNum()) + " / " + std::to_string(row_->getMaxNum()));
    } else {
        buysLeft_->setString(StringManager::getInstance()->getString(TextDefine::ONLY_ONCE));
    }
    // Both conditions must hold: the player's VIP level reaches the row's, with an equal level
    // being enough, and at least one buy is left. The price follows the button's state so the two
    // look alike.
    const bool enabled = saverOf<PlayerSaver>()->getVipLevel() >= row_->getVipLv() && saver->getNum() > 0;
    buyButton_->setEnabled(enabled);
    price_->setEnabled(enabled);
    // The new text can change the width of buysLeft_, so the countdown beside it has to be placed
    // again.
    LayoutUtil::layoutRight(countdown_, buysLeft_, 15, 0);
}

int ShopPackItem::getRefillLeft() const {
    const GiftpackSaver* saver = saverOf<ShopSaver>()->getGiftpack(row_->getConfigId());
    // The period is given in hours and needed in seconds: 24 hours are 86400. Widening to 64 bits
    // before the multiplication keeps a large hour count from overflowing int. The current time is
    // the device's clock.
    return GameDays::secondsLeft(saver->getUpdateTime(), int64_t{row_->getRecoverHour()} * 3600, GameDays::deviceNow());
}

void ShopPackItem::update(float) { showCountdown(); }

void ShopPackItem::showCountdown() {
    // Only a pack that refills counts down, and only while it is short of its maximum.
    const GiftpackSaver* saver = saverOf<ShopSaver>()->getGiftpack(row_->getConfigId());
    // With a maximum of 3, a pack with 2 left counts down and one with 3 is hidden. The time is
    // computed only when it is shown, so getRefillLeft is not called here for a pack without a
    // refill period.
    const bool refilling = row_->getRecoverHour() != 0 && saver->getNum() < row_->getMaxNum();
    countdown_->setVisible(refilling);
    if (refilling) countdown_->setString(MStringUtils::toTimeStringHourMinuteSecond(getRefillLeft()));
}

void ShopPackItem::onBuy() {
    const int code = ShopMgr::getInstance()->buyGiftpack(*row_);
    // Tested before the general failure, since it is also not OK and would otherwise end as an
    // error message. The event lets its listeners react to the lack of crystals.
    if (code == ResultCode::NOT_ENOUGH_CRYSTAL) {
        GameDataMgr::updateEvent(EventDef::UI_lackCrystal, nullptr);
        return;
    }
    if (code != ResultCode::OK) {
        SceneManager::getInstance()->showGameError(code);
        return;
    }
    // The rewards come from the same ShopMgr call that filled the cell's contents.
    SceneManager::getInstance()->showRewards(ShopMgr::getInstance()->getGiftpackItems(row_->getConfigId()), nullptr);
}
