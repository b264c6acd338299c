/*
 * Builds one exchange cell and runs its trade. Creation makes the nodes in three steps and then
 * places them, while the material costs go into costs_ so that later checks can recolour them.
 * Entering the scene and pressing the button both lead to checkStatus, which compares those costs
 * with what the player owns. The trade itself belongs to ShopMgr; this cell passes on the config
 * id and shows the result code or the reward.
 */
#include "screens/progression/ShopExchangeItem.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/ShopExchangeConfig.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"
#include "ui/ItemSprite.h"

using namespace engine;

// A null row gives no cell, because the init steps read row_ without testing it. The row is kept
// as a plain pointer, so it has to outlive the cell.
ShopExchangeItem* ShopExchangeItem::create(const ShopExchangeConfigItem* row) {
    if (row == nullptr) return nullptr;
    return createAutoreleased<ShopExchangeItem>(row);
}

// Releases by owner: the sprites made here were requested with this cell as the first argument of
// createSprite, and the same pointer must be used to give them back.
ShopExchangeItem::~ShopExchangeItem() { ResourceManager::getInstance()->releaseResources(this); }

bool ShopExchangeItem::init() {
    if (!TableViewCell::init()) return false;
    // The background comes first because it creates panel_ and infoBg_, to which the other two
    // steps add their nodes. A failed step ends the chain, so layout runs only when the nodes it
    // reads without a test exist.
    if (!initBackground() || !initCost() || !initItem()) return false;
    layout();
    return true;
}

bool ShopExchangeItem::initBackground() {
    panel_ = LayerColor::create(Color4B(0, 0, 0, 76), 302, 532);
    if (panel_ == nullptr) return false;
    panel_->setIgnoreAnchorPointForPosition(false);
    addChild(panel_);
    setContentSize(panel_->getContentSize());
    ResourceManager* resources = ResourceManager::getInstance();
    title_ = resources->createSprite(this, TexturesConst::SHOP_EXCHANGE_TITLE);
    infoBg_ = resources->createSprite(this, TexturesConst::SHOP_EXCHANGE_INFO_BG);
    nameLabel_ = LabelManager::createLabel(StringManager::getInstance()->getItemName(row_->getConfigId()), 0, 30,
                                           0xFFF5A6, false);
    button_ = HighlightButton::create(TexturesConst::SHOP_BTN_BUY_1, [this](Ref*) { onBuy(); });
    if (title_ == nullptr || infoBg_ == nullptr || nameLabel_ == nullptr || button_ == nullptr) return false;
    panel_->addChild(title_);
    panel_->addChild(infoBg_);
    nameLabel_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
    title_->addChild(nameLabel_);
    button_->setName("exchange_" + std::to_string(row_->getConfigId()));
    button_->setText(StringManager::getInstance()->getString(TextDefine::EXCHANGE), 3, 30, 0xFFFFFF, Vec2(0, 3));
    Menu* menu = Menu::create({button_});
    menu->setPosition(0, 0);
    // The button is laid out against its parent, the menu. Giving the menu the cell's size at
    // position 0, 0 makes the menu's bottom edge the cell's bottom edge.
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    return true;
}

bool ShopExchangeItem::initCost() {
    costTitle_ = UIHelper::createScale9Sprite(TexturesConst::SHOP_EXCHANGE_COST_TITLE_BG, 184, 32, 32, 12, 32, 12);
    LabelEx* label = LabelManager::createLabel(TextDefine::COST, 0, 24, 0xFFF5A6, false);
    if (costTitle_ == nullptr || label == nullptr) return false;
    costTitle_->setPreferredSize(Size(292, 32));
    panel_->addChild(costTitle_);
    costTitle_->addChild(label);
    LayoutUtil::layoutParentCenter(label);
    return true;
}

bool ShopExchangeItem::initItem() {
    const int id = row_->getConfigId();
    icon_ = createAutoreleased<ItemSprite>();
    countLabel_ = LabelManager::createLabel("x" + std::to_string(row_->getFragmentNum()), 0, 24, 0xFFFFEC, false);
    if (icon_ == nullptr || countLabel_ == nullptr) return false;
    icon_->loadData(id, false);
    infoBg_->addChild(icon_);
    infoBg_->addChild(countLabel_);
    rankIcon_ =
        ResourceManager::getInstance()->createSprite(this, ResourceClass::getRankIcon(AccessoryMgr::getRank(id) - 1));
    // The rank icon is optional, unlike the icon and the count: without a picture the cell is
    // still built. The picture index is one below the rank, so rank 1 asks for index 0.
    if (rankIcon_ != nullptr) {
        infoBg_->addChild(rankIcon_, 1);
        LayoutUtil::layoutParentBottom(rankIcon_, 0, 32);
    }
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Each cost is a pair of item id and required amount. Owning 5 of a material that costs 8
    // makes the number red from the start.
    for (const ConfigItemPair& cost : ShopExchangeConfig::getCostItems(*row_)) {
        auto* cell = createAutoreleased<CommonItem>();
        if (cell == nullptr) return false;
        if (data->getMaterial(cost.first) < cost.second) cell->setNumColor(Color3B(255, 0, 0));
        cell->loadData(cost.first, cost.second, -1);
        cell->setScale(0.6f);
        panel_->addChild(cell);
        costs_.emplace_back(cell);
    }
    return true;
}

// The order matters, since nodes are placed from others already placed: infoBg_ from title_,
// costTitle_ from infoBg_, and the costs from costTitle_.
void ShopExchangeItem::layout() {
    LayoutUtil::layoutParentCenter(panel_);
    LayoutUtil::layoutParentTop(title_);
    LayoutUtil::layoutBottom(infoBg_, title_);
    LayoutUtil::layoutParentCenter(nameLabel_);
    LayoutUtil::layoutParentCenter(icon_, 0, -5);
    LayoutUtil::layoutParentRightBottom(countLabel_, -5, 14);
    LayoutUtil::layoutBottom(costTitle_, infoBg_, 0, -14);
    Node* previous = nullptr;
    for (const auto& cell : costs_) {
        // The first cost is placed from the cost title and each later one from its predecessor, so
        // the row grows with the number of costs.
        if (previous == nullptr) {
            LayoutUtil::layout(cell.get(), 0, 1, costTitle_, 0, 0, false);
        } else {
            LayoutUtil::layoutRight(cell.get(), previous);
        }
        previous = cell.get();
    }
    LayoutUtil::layoutParentBottom(button_);
}

void ShopExchangeItem::onEnter() {
    TableViewCell::onEnter();
    checkStatus();
}

void ShopExchangeItem::update(float) {}

void ShopExchangeItem::checkStatus() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    for (const auto& cell : costs_) {
        // An amount equal to the cost is enough: 8 owned against 8 is skipped, 7 against 8 turns
        // red. The count label is coloured too, as it already exists by now.
        if (data->getMaterial(cell->getItemId()) >= cell->getNumHas()) continue;
        cell->setNumColor(Color3B(255, 0, 0));
        cell->getCountLabel()->setColor(Color3B(255, 0, 0));
    }
}

// The costs are checked again after a refusal as well as after a trade. On success the reward
// shown is the row's own item and fragment number, the same values the cell displays.
void ShopExchangeItem::onBuy() {
    const int code = ShopMgr::getInstance()->exchange(row_->getConfigId());
    if (code != ResultCode::OK) {
        SceneManager::getInstance()->showGameError(code);
        checkStatus();
        return;
    }
    SceneManager::getInstance()->showReward(row_->getConfigId(), row_->getFragmentNum(), nullptr);
    checkStatus();
}

int ShopExchangeItem::getLeftTime() const { return ShopMgr::getInstance()->getExchangeLeftTime(row_->getConfigId()); }
