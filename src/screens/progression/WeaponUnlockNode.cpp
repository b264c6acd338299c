/*
 * Shows a crystal price plate with an unlock button beside it, and buys the weapon when the button
 * is pressed. The init method builds the whole tree and fails if any part cannot be made. loadData
 * then stores the weapon's id and fills in the price, and the button's callback passes that stored
 * id to the weapon manager, so loadData has to run before a press can mean anything.
 */
#include "screens/progression/WeaponUnlockNode.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "managers/WeaponMgr.h"
#include "scenes/SceneManager.h"

WeaponUnlockNode::~WeaponUnlockNode() { ResourceManager::getInstance()->releaseResources(this); }

bool WeaponUnlockNode::init() {
    if (!Node::init()) return false;
    pricePlate_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    unlockButton_ = HighlightButton::create(TexturesConst::RESEARCH_BTN_UNLOCK, [this](engine::Ref*) { onUnlock(); });
    if (pricePlate_ == nullptr || unlockButton_ == nullptr) return false;
    pricePlate_->setPreferredSize(engine::Size(215, 66));
    addChild(pricePlate_);
    unlockButton_->setName("weapon_unlock");
    engine::Menu* menu = engine::Menu::create({unlockButton_});
    if (menu == nullptr) return false;
    menu->setPosition(engine::Vec2(0, 0));
    addChild(menu, 1);
    // The node is as wide as the plate and the button together and as high as the plate. The menu
    // takes the same size, because the button is placed against the menu's right edge.
    setContentSize(pricePlate_->getContentSize() + engine::Size(unlockButton_->getContentSize().width, 0));
    menu->setContentSize(getContentSize());
    unlockButton_->setText(StringManager::getInstance()->getString(TextDefine::UNLOCK), 2, 30, 0xFFFFFF,
                           engine::Vec2(0, 0));
    crystalIcon_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::CRYSTAL);
    priceLabel_ = LabelManager::createLabel("", 0, 24, 0xFDB239, false);
    if (crystalIcon_ == nullptr || priceLabel_ == nullptr) return false;
    priceLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2), 0);
    pricePlate_->addChild(crystalIcon_);
    pricePlate_->addChild(priceLabel_);
    layout();
    return true;
}

void WeaponUnlockNode::layout() {
    LayoutUtil::layoutParentLeft(pricePlate_);
    LayoutUtil::layoutParentRight(unlockButton_);
    // The label moves right by half of the icon's width plus 4, so that icon and price look
    // centred as a pair. An icon 40 wide gives a shift of 22.
    LayoutUtil::layoutParentCenter(priceLabel_, (crystalIcon_->getContentSize().width + 4) / 2, 0);
    LayoutUtil::layoutLeft(crystalIcon_, priceLabel_);
}

void WeaponUnlockNode::loadData(int weaponId) {
    weaponId_ = weaponId;
    // A weapon that is not found is priced with item id 0 instead of being dereferenced.
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId);
    priceLabel_->setString(std::to_string(WeaponMgr::getUnlockPrice(weapon != nullptr ? weapon->getItemId() : 0)));
    // The new price can change the label's width, and the icon hangs on the label's left side, so
    // both are placed again.
    layout();
}

void WeaponUnlockNode::onUnlock() {
    const int code = WeaponMgr::unlock(weaponId_, false);
    // The sound plays on success only, while the result code goes to the scene manager in either
    // case.
    if (code == ResultCode::OK) SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPGRADE);
    SceneManager::getInstance()->showGameError(code, nullptr);
}
