/*
 * Builds a material cell and opens the purchase popup for it. Creation makes the parts, checks
 * them together and only then attaches and places them. No crystals are spent here: the button
 * passes the row's config id to ShopBuyItemPopup.
 */
#include "screens/progression/ShopMaterialItem.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "config/items/ShopItemConfigItem.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "screens/progression/ShopBuyItemPopup.h"
#include "ui/ItemSprite.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"

using namespace engine;

namespace {
// Height of the area at the bottom of the cell in which layout centres the button.
constexpr float BUTTON_STRIP = 76;
}

// Init reads the row without a test, so a null row is refused here.
ShopMaterialItem* ShopMaterialItem::create(const ShopItemConfigItem* row) {
    if (row == nullptr) return nullptr;
    return createAutoreleased<ShopMaterialItem>(row);
}

ShopMaterialItem::~ShopMaterialItem() { ResourceManager::getInstance()->releaseResources(this); }

bool ShopMaterialItem::init() {
    if (!TableViewCell::init()) return false;
    background_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::SHOP_SOLD_CUBE_BG);
    icon_ = createAutoreleased<ItemSprite>();
    buyButton_ = HighlightButton::create(TexturesConst::SHOP_BTN_BUY_1, [this](Ref*) { onBuy(); });
    PriceNode* price = PriceNode::create(static_cast<float>(row_->getPrice()), PRICE_CRYSTAL, 30, 3);
    // The name and the icon come from the item type, while the button name and the popup use the
    // config id. The two ids must not be swapped.
    nameLabel_ = LabelManager::createLabel(StringManager::getInstance()->getItemName(row_->getItemType()), 0, 30,
                                           0xFFFFEC, false);
    if (background_ == nullptr || icon_ == nullptr || buyButton_ == nullptr || price == nullptr ||
        nameLabel_ == nullptr)
        return false;
    addChild(background_);
    // The cell takes its size from the background, and this has to happen before the menu copies
    // that size.
    setContentSize(background_->getContentSize());
    addChild(icon_);
    icon_->loadData(row_->getItemType(), true);
    buyButton_->setName("buy_item_" + std::to_string(row_->getConfigId()));
    Menu* menu = Menu::create({buyButton_});
    menu->setPosition(0, 0);
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    // The price is a child of the button, so it moves with it and needs no line in layout.
    buyButton_->addChild(price);
    LayoutUtil::layoutParentCenter(price);
    nameLabel_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
    addChild(nameLabel_);
    layout();
    return true;
}

void ShopMaterialItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(nameLabel_, 0, -10);
    LayoutUtil::layoutParentCenter(icon_, 0, 18);
    // Half of the strip's free height goes below the button: a height of 60 leaves (76 - 60) / 2 =
    // 8.
    LayoutUtil::layoutParentBottom(buyButton_, 0, (BUTTON_STRIP - buyButton_->getContentSize().height) / 2);
}

void ShopMaterialItem::onBuy() {
    PopupMgr::getInstance()->addPopup(ShopBuyItemPopup::create(row_->getConfigId()), false);
}
