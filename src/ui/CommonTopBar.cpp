/*
 * Builds a strip across the screen with a back button, a title, two currency counters and a shop
 * button. The init steps run in a fixed order, since the later ones attach to the background or
 * take its size; the first failure ends the chain. The counters are filled before the layout. Both
 * buttons act through the scene host and do nothing while there is none.
 */
#include "ui/CommonTopBar.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/CurrencyNode.h"
#include "ui/RedDotMgr.h"
#include "ui/UiServices.h"

using namespace engine;

CommonTopBar* CommonTopBar::create(int titleTextId) { return createAutoreleased<CommonTopBar>(titleTextId); }

CommonTopBar::~CommonTopBar() { ResourceManager::getInstance()->releaseResources(this); }

bool CommonTopBar::init() {
    if (!Node::init() || !initBackground() || !initButtons() || !initLabels() || !initItems()) return false;
    updateData();
    layoutBase();
    return true;
}

bool CommonTopBar::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::COMMON_TOPBAR_BG, 64, 80, 16, 32, 16, 32);
    if (background_ == nullptr) return false;
    // The width follows the visible screen, the height stays at 80; the node then takes the same
    // size, so parts placed against it or the background share one frame.
    background_->setPreferredSize(Size(Director::getInstance()->getVisibleSize().width, 80));
    addChild(background_);
    setContentSize(background_->getContentSize());
    return true;
}

bool CommonTopBar::initButtons() {
    backButton_ = HighlightButton::create(TexturesConst::COMMON_BTN_BACK, [this](Ref*) { onBack(); });
    shopButton_ = HighlightButton::create(TexturesConst::SHOP_TAB_SHOP, [this](Ref*) { onShop(); });
    if (backButton_ == nullptr || shopButton_ == nullptr) return false;
    backButton_->setName("top_bar_back");
    shopButton_->setName("top_bar_shop");
    menu_ = Menu::create({backButton_, shopButton_});
    menu_->setPosition(0, 0);
    // The buttons are placed against their parent's edges, so the menu has to be as large as the
    // strip.
    menu_->setContentSize(background_->getContentSize());
    addChild(menu_, 1);
    // The dot is attached to the button itself, so it needs the button to exist.
    RedDotMgr::getInstance()->addShopDot(shopButton_, -25, -10);
    return true;
}

bool CommonTopBar::initLabels() {
    title_ = LabelManager::createLabel(titleTextId_, 1, 36, 0xFFFFFF, false);
    if (title_ == nullptr) return false;
    background_->addChild(title_);
    return true;
}

// The counters are children of the background, which places them in the same coordinates as the
// title.
bool CommonTopBar::initItems() {
    coin_ = CurrencyNode::create(CurrencyNode::COIN, true);
    crystal_ = CurrencyNode::create(CurrencyNode::CRYSTAL, true);
    if (coin_ == nullptr || crystal_ == nullptr) return false;
    background_->addChild(coin_);
    background_->addChild(crystal_);
    return true;
}

// The order matters where one part leans on another: the crystal counter comes before the coin
// counter to its left, and the back button before the title to its right. The 95 units beside the
// crystals leave room for the shop button.
void CommonTopBar::layoutBase() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    LayoutUtil::layoutParentLeftTop(backButton_, 0, 0);
    LayoutUtil::layoutParentRightTop(crystal_, -95, -16);
    LayoutUtil::layoutLeft(coin_, crystal_, -30, 0);
    LayoutUtil::layoutRight(title_, backButton_, 20, 8);
    // Wholly on screen: a few units in from the right edge, its top no higher than the strip's.
    LayoutUtil::layoutParentRight(shopButton_, -6, 3);
}

// Refreshes the amounts only; the positions stay until layoutBase runs again.
void CommonTopBar::updateData() {
    if (coin_ != nullptr) coin_->updateData();
    if (crystal_ != nullptr) crystal_->updateData();
}

// Nothing else moves up: the counters keep their distance from the right edge.
void CommonTopBar::hideShopButton() {
    if (shopButton_ != nullptr) shopButton_->setVisible(false);
}

void CommonTopBar::onBack() {
    if (SceneHost* host = UiServices::sceneHost()) host->goBack();
}

void CommonTopBar::onShop() {
    if (SceneHost* host = UiServices::sceneHost()) {
        // Chosen before the scene change, so the tab is already set when the shop is entered.
        host->setShopTabIdx(0);
        host->goScene(SHOP_SCENE, true);
    }
}
