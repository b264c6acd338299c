/*
 * Builds the page of a mine without workers once in init, and afterwards refills only the level
 * values on each load. The parts hang on one another: the mine picture sits on the background that
 * initAttributes makes, and layout uses every part without a null check, so it runs only after all
 * three steps succeed. Both buttons start without a callback, and the owner sets them through the
 * setters.
 */
#include "screens/progression/MineIdlePanel.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/MineItemSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "screens/progression/MineAttributes.h"
#include "screens/progression/MineButtons.h"
#include "screens/progression/MineSaverAccess.h"

using namespace engine;

// Gives back the resources that createSprite took with this node as the owner.
MineIdlePanel::~MineIdlePanel() { ResourceManager::getInstance()->releaseResources(this); }

bool MineIdlePanel::init() {
    if (!Node::init()) return false;
    setContentSize(Size(498, 454));
    // The order is fixed: initIdleNode adds the picture to background_, which initAttributes must
    // have made, and the first failure stops the rest.
    if (!initAttributes() || !initButtons() || !initIdleNode()) return false;
    layout();
    return true;
}

bool MineIdlePanel::initAttributes() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (background_ == nullptr) return false;
    background_->setPreferredSize(getContentSize());
    addChild(background_);
    return MineAttributes::create(background_, attributes_);
}

bool MineIdlePanel::initButtons() {
    upgradeButton_ = MineButtons::create("mine_upgrade", StringManager::getInstance()->getString(TextDefine::UPGRADE),
                                         Size(154, 66), Vec2(0, 0), nullptr);
    workButton_ = MineButtons::create("mine_work", "WORK", Size(154, 66), Vec2(0, 0), nullptr);
    if (upgradeButton_ == nullptr || workButton_ == nullptr) return false;
    Menu* menu = Menu::create({upgradeButton_, workButton_});
    if (menu == nullptr) return false;
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    return true;
}

bool MineIdlePanel::initIdleNode() {
    ResourceManager* resources = ResourceManager::getInstance();
    minePicture_ = resources->createSprite(this, TexturesConst::MINE_PANEL_MINE_BG);
    itemFrame_ = resources->createSprite(this, TexturesConst::MINE_PANEL_ITEM_BG);
    productIcon_ = resources->createSprite(this, TexturesConst::ITEM_1001);
    LayerColor* strip = LayerColor::create(Color4B(0, 0, 0, 127), 446, 46);
    LabelEx* idle = LabelManager::createLabel(TextDefine::MINE_IS_IDLE, 0, 30, Color3B(255, 255, 236), false);
    // Checked before the first addChild, so a failed creation leaves none of these parts attached.
    if (minePicture_ == nullptr || itemFrame_ == nullptr || productIcon_ == nullptr || strip == nullptr ||
        idle == nullptr)
        return false;
    background_->addChild(minePicture_);
    minePicture_->addChild(itemFrame_);
    itemFrame_->addChild(productIcon_);
    // Makes the anchor point count in the strip's position, as it does for a sprite placed by the
    // same helpers.
    strip->setIgnoreAnchorPointForPosition(false);
    minePicture_->addChild(strip);
    strip->addChild(idle);
    LayoutUtil::layoutParentCenter(itemFrame_, 0, 0);
    LayoutUtil::layoutParentBottom(strip, 0, 20);
    LayoutUtil::layoutParentCenter(idle, 0, 0);
    return true;
}

void MineIdlePanel::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    MineAttributes::layout(attributes_);
    LayoutUtil::layoutParentBottom(minePicture_, 0, 4);
    LayoutUtil::layoutParentCenter(productIcon_, 0, 0);
    // The buttons are children of the menu, not of the background, so they are aligned against
    // background_ by name rather than as its children.
    LayoutUtil::layoutBottomLeft(upgradeButton_, background_, 0, -10);
    LayoutUtil::layoutBottomRight(workButton_, background_, 0, -10);
}

void MineIdlePanel::loadData(int mineId) {
    mineId_ = mineId;
    // Without a mine saver there is no item, and the attributes are loaded for level 0.
    const MineItemSaver* item = MineSaverAccess::item(mineId);
    MineAttributes::load(attributes_, item != nullptr ? item->getLevel() : 0);
}

// Needs a successful init, as the button is null before it; the same holds for the upgrade setter.
void MineIdlePanel::setWorkCallback(const Callback& callback) { workButton_->setCallback(callback); }

void MineIdlePanel::setUpgradeCallback(const Callback& callback) { upgradeButton_->setCallback(callback); }
