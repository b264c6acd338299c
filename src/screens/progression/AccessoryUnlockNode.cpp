/*
 * Shows how many fragments an accessory needs and has, and unlocks it with them or, when they fall
 * short, by a store purchase. loadData sets the accessory on which the button then acts. A
 * purchase goes from onUnlock through a message box with the price to buy, which hands it to
 * ScreenPurchases. An accessory maps to a price tier and a tier to a store product, and loadData
 * disables the button while that product's purchase is pending.
 */
#include "screens/progression/AccessoryUnlockNode.h"

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ScreenPurchases.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "platform/IAPHelper.h"
#include "platform/StoreProducts.h"
#include "scenes/SceneManager.h"
#include "ui/GameMessageBox.h"
#include "ui/ItemBgSprite.h"
#include "ui/ItemSprite.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"

namespace {

constexpr float PLATE_WIDTH = 215;
constexpr float BUTTON_WIDTH = 166;
constexpr float HEIGHT = 66;

// The saved level decides, and a missing record counts as locked. buy hands this to
// ScreenPurchases::start as its test.
bool unlocked(int accessoryId) {
    const AccessoryItemSaver* saver = GameDataMgr::getInst(0)->getAccessory(accessoryId);
    return saver != nullptr && saver->getLevel() > 0;
}

}  // namespace

AccessoryUnlockNode::~AccessoryUnlockNode() { ResourceManager::getInstance()->releaseResources(this); }

bool AccessoryUnlockNode::init() {
    if (!Node::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(engine::Size(PLATE_WIDTH, HEIGHT));
    addChild(background_);
    setContentSize(engine::Size(PLATE_WIDTH + BUTTON_WIDTH, HEIGHT));

    unlockButton_ =
        HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                          engine::Size(BUTTON_WIDTH, HEIGHT), [this](engine::Ref*) { onUnlock(); });
    if (unlockButton_ == nullptr) return false;
    unlockButton_->setName("accessory_unlock");
    unlockButton_->setText(StringManager::getInstance()->getString(TextDefine::UNLOCK), 2, 30, 0xFFFFFF,
                           engine::Vec2(0, 0));
    engine::Menu* menu = engine::Menu::create({unlockButton_});
    if (menu == nullptr) return false;
    menu->setPosition(engine::Vec2(0, 0));
    // The menu takes the node's full size, 215 + 166 = 381 wide, so aligning the button to its
    // parent's right edge puts it beside the plate.
    menu->setContentSize(getContentSize());
    addChild(menu, 1);

    countLabel_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    itemFrame_ = engine::createAutoreleased<ItemBgSprite>();
    itemIcon_ = engine::createAutoreleased<ItemSprite>();
    if (countLabel_ == nullptr || itemFrame_ == nullptr || itemIcon_ == nullptr) return false;
    background_->addChild(countLabel_);
    itemFrame_->addChild(itemIcon_);
    itemFrame_->setScale(0.37f);
    background_->addChild(itemFrame_);
    layout();
    return true;
}

void AccessoryUnlockNode::layout() {
    LayoutUtil::layoutParentLeft(background_);
    LayoutUtil::layoutParentRight(unlockButton_);
    LayoutUtil::layoutParentLeft(itemFrame_, 5, 0);
    LayoutUtil::layoutParentCenter(itemIcon_);
    LayoutUtil::layoutParentCenter(countLabel_, 32, 0);
}

void AccessoryUnlockNode::loadData(int accessoryId) {
    accessoryId_ = accessoryId;
    const int needed = AccessoryMgr::getUnlockFragment(accessoryId);
    const int owned = GameDataMgr::getInst(0)->getMaterial(accessoryId);
    // The need comes first: 30 needed with 12 owned reads 30/12, in red. With enough, the colour
    // returns to 255, 255, 236, the same as the label's 0xFFFFEC.
    countLabel_->setString(std::to_string(needed) + "/" + std::to_string(owned));
    countLabel_->setColor(owned < needed ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 236));
    itemFrame_->setRank(MaterialMgr::isCube(accessoryId) ? 4 : AccessoryMgr::getRank(accessoryId), true);
    itemIcon_->loadData(accessoryId, true);
    // Pending is asked by product, so accessories of the same tier share it. Each load decides
    // anew, which also enables the button again once the purchase is no longer pending.
    unlockButton_->setEnabled(!ScreenPurchases::isPending(productId(purchaseTier(accessoryId))));
    layout();
}

int AccessoryUnlockNode::purchaseTier(int accessoryId) {
    if (MaterialMgr::isCube(accessoryId)) return 2;
    // Rank 4 gives tier 2 and rank 3 tier 1; ranks 1 and 2 both give 0, as max keeps rank 1 from
    // giving -1.
    return std::max(AccessoryMgr::getRank(accessoryId) - 2, 0);
}

std::string AccessoryUnlockNode::productId(int tier) {
    const StoreProduct* product = StoreProducts::find(ProductKind::Accessory, tier);
    return product != nullptr ? product->id : "";
}

std::string AccessoryUnlockNode::priceText(int tier) {
    const std::string id = productId(tier);
    if (id.empty()) return "";
    return PriceNode::priceText(IAPHelper::getInstance()->getItemPrice(id), PRICE_MONEY);
}

void AccessoryUnlockNode::onUnlock() {
    const int needed = AccessoryMgr::getUnlockFragment(accessoryId_);
    const int owned = GameDataMgr::getInst(0)->getMaterial(accessoryId_);
    // The counts are read afresh, since the stock may have changed after the label was set. A
    // negative need goes to the purchase: with -1 needed and 0 owned the second test alone would
    // pass, so the first is required.
    if (needed >= 0 && owned >= needed) {
        const int code = AccessoryMgr::unlock(accessoryId_, false);
        if (code == ResultCode::OK) SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPGRADE);
        SceneManager::getInstance()->showGameError(code, nullptr);
        return;
    }
    const int tier = purchaseTier(accessoryId_);
    if (ScreenPurchases::isPending(productId(tier))) return;
    StringManager* strings = StringManager::getInstance();
    // The box's callback holds a counted reference, so this node stays alive until the player
    // answers, even if its panel is closed meanwhile.
    engine::RefPtr<AccessoryUnlockNode> self(this);
    GameMessageBox* box = GameMessageBox::create(
        strings->getString(TextDefine::ACCESSORY_PURCHASE_DESC), GameMessageBox::OK_ONLY,
        [self](GameMessageBox*) { self->buy(self->accessoryId_); }, nullptr);
    if (box == nullptr) return;
    box->setOkText(priceText(tier), 3, 0xFFFFFF, 36);
    box->setTitleText(strings->getString(TextDefine::UNLOCK));
    PopupMgr::getInstance()->addPopup(box, true);
}

void AccessoryUnlockNode::buy(int accessoryId) {
    const int tier = purchaseTier(accessoryId);
    const std::string product = productId(tier);
    // The callbacks capture the id and tier by value and not this node, so they stay valid if the
    // node goes away before the store answers.
    const bool started = ScreenPurchases::start(
        product, [accessoryId] { return unlocked(accessoryId); },
        [accessoryId, tier] { IAPHelper::getInstance()->purchaseAccessory(accessoryId, tier); });
    if (started) unlockButton_->setEnabled(false);
}
