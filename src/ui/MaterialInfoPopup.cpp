/*
 * Builds the card for one item in init() and places its parts in layout(). The panel carries the
 * picture box, with icon, rank, name and count, above the description box and its faint watermark.
 * The item id is fixed at construction and the texts are read once, so a different item needs a
 * new card. Sprites are created with the card as their owner, and the destructor releases them
 * under the same key.
 */
#include "ui/MaterialInfoPopup.h"

#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/StringManager.h"
#include "ui/ItemSprite.h"

using namespace engine;

MaterialInfoPopup* MaterialInfoPopup::create(int itemId) { return createAutoreleased<MaterialInfoPopup>(itemId); }

MaterialInfoPopup::~MaterialInfoPopup() { ResourceManager::getInstance()->releaseResources(this); }

bool MaterialInfoPopup::init() {
    if (!PopupBase::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    panel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    pictureBox_ = resources->createSprite(this, TexturesConst::BACKPACK_ITEM_BG);
    descBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    // The card cannot exist without these three. The rank icon, watermark and labels are optional:
    // when one is null it is skipped here and in layout().
    if (panel_ == nullptr || pictureBox_ == nullptr || descBox_ == nullptr) return false;
    panel_->setPreferredSize(Size(450, 570));
    // Read after the panel is resized, so the card takes the panel's final size.
    setContentSize(panel_->getContentSize());
    descBox_->setPreferredSize(Size(434, 252));
    addChild(panel_);
    panel_->addChild(pictureBox_);
    panel_->addChild(descBox_);

    icon_ = new (std::nothrow) ItemSprite();
    if (icon_ == nullptr) return false;
    // Handed to the autorelease pool at once, so the early return below needs no delete.
    icon_->autorelease();
    if (!icon_->init()) return false;
    icon_->loadData(itemId_, false);
    icon_->enableTouch(false);
    pictureBox_->addChild(icon_);
    // The icon index is one below the rank: rank 3 asks for icon 2. The sprite is made for other
    // items too, but shown for accessory fragments alone.
    rankIcon_ = resources->createSprite(this, ResourceClass::getRankIcon(AccessoryMgr::getRank(itemId_) - 1));
    if (rankIcon_ != nullptr) {
        rankIcon_->setVisible(MaterialMgr::isAccessoryFragment(itemId_));
        pictureBox_->addChild(rankIcon_);
    }
    watermark_ = resources->createSprite(this, TexturesConst::BACKPACK_FACTORY_MARK);
    if (watermark_ != nullptr) {
        descBox_->addChild(watermark_);
        LayoutUtil::layoutParentCenter(watermark_, 0, 0);
        if (Sprite* source = resources->createSprite(this, TexturesConst::ACCESSORY_SOURCE_SECA)) {
            source->setOpacity(63);
            watermark_->addChild(source);
            LayoutUtil::layoutParentCenter(source, 0, 0);
        }
    }

    StringManager* strings = StringManager::getInstance();
    owned_ = LabelManager::createLabel(std::to_string(GameDataMgr::getInst(0)->getMaterial(itemId_)), 0, 24, 0xFFFFEC,
                                       false);
    name_ = LabelManager::createLabel(strings->getItemName(itemId_), 2, 30, 0xFFFFFF, false);
    desc_ = LabelManager::createLabel(strings->getItemDesc(itemId_), 0, 30, 0xFFFFEC, true);
    if (owned_ != nullptr) pictureBox_->addChild(owned_);
    if (name_ != nullptr) pictureBox_->addChild(name_);
    if (desc_ != nullptr) {
        // The wrap width is 434 - 16 = 418, which leaves 8 units on either side once the label is
        // centred.
        desc_->setDimensions(descBox_->getContentSize().width - 16, 0);
        descBox_->addChild(desc_);
    }

    closeButton_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](Ref*) { onClose(); });
    if (closeButton_ == nullptr) return false;
    closeButton_->setTouchScale(2.0f);
    menu_ = Menu::create({closeButton_});
    menu_->setPosition(0, 0);
    // The menu takes the panel's size and origin, so placing the close button against its parent's
    // corner puts it at the panel's corner.
    menu_->setContentSize(panel_->getContentSize());
    panel_->addChild(menu_, 1);
    layout();
    return true;
}

void MaterialInfoPopup::layout() {
    LayoutUtil::layoutParentCenter(panel_, 0, 0);
    LayoutUtil::layoutParentTop(pictureBox_, 0, -8);
    if (name_ != nullptr) LayoutUtil::layoutParentTop(name_, 0, -8);
    LayoutUtil::layoutParentBottom(icon_, 0, 35);
    if (rankIcon_ != nullptr) LayoutUtil::layoutParentBottom(rankIcon_, 0, 35);
    if (owned_ != nullptr) LayoutUtil::layoutParentRightBottom(owned_, -16, 30);
    // Must follow the placing of pictureBox_, because the description box hangs 8 units below it.
    LayoutUtil::layoutBottom(descBox_, pictureBox_, 0, -8);
    if (desc_ != nullptr) LayoutUtil::layoutParentTop(desc_, 0, -8);
    LayoutUtil::layoutParentRightTop(closeButton_, -20, -20);
}
