/*
 * Builds the store screen and keeps it in step with the owned materials. initExtras creates the
 * widgets, then updateData sorts the goods into one grid per tab and updateItem fills the detail
 * panel from the selected cell. Picking a cell or a tab runs updateItem again, while a material
 * update event runs updateData first and then updateItem. The panel's choice is kept in
 * currentItem_ and actionKind_, which onFunc reads when the button is pressed to pick the popup.
 */
#include "scenes/BackpackScene.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/GameSecurity.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/StringManager.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"
#include "ui/CommonTopBar.h"
#include "ui/ComposePopup.h"
#include "ui/ItemContainer.h"
#include "ui/ItemSprite.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"
#include "ui/SellPopup.h"

using namespace engine;

namespace {
// Width kept free at each side of the screen on a device with a notch; initItems and layout must
// both apply it.
constexpr float NOTCH = 64;
// The materials that may carry a store dot here.
constexpr int DOTTED[] = {1001, 1002, 1003, 1010, 1020};
// The first id of each tab's range; each range is 1000 ids wide.
constexpr int RANGE_START[BackpackScene::TAB_COUNT] = {1000, 2000, 3000};
// Both lists share the tab index of RANGE_START and grids_: index 1 is the accessory tab with ids
// 2000 to 2999. A new tab needs an entry in each of them.
const char* const TAB_NAMES[BackpackScene::TAB_COUNT] = {"tab_material", "tab_accessory", "tab_cube"};
const int TAB_TEXTS[BackpackScene::TAB_COUNT] = {TextDefine::MATERIAL, TextDefine::ACCESSORY, TextDefine::CUBE};
}  // namespace

BackpackScene::BackpackScene()
    : MenuScene(Setup{SceneManager::BACKPACK, TextDefine::STORE, TexturesConst::UPGRADE_BG, nullptr}) {}

// Gives back what the createSprite and createFrame calls booked under this scene.
BackpackScene::~BackpackScene() { ResourceManager::getInstance()->releaseResources(this); }

bool BackpackScene::initExtras() {
    // The order matters: the buttons and labels are attached to panels from initBackground, and
    // initItems sizes the grid panel from the detail panel. A failing step stops the chain, so
    // layout and the updates run only with all widgets in place.
    if (!initBackground() || !initButtons() || !initLabels() || !initItems()) return false;
    layout();
    updateData();
    updateItem();
    return true;
}

bool BackpackScene::initBackground() {
    ResourceManager* resources = ResourceManager::getInstance();
    detailPanel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    itemHeader_ = resources->createSprite(this, TexturesConst::BACKPACK_ITEM_BG);
    infoBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    itemIcon_ = createAutoreleased<ItemSprite>();
    rankBadge_ = resources->createSprite(this, TexturesConst::ACCESSORY_RANK_B);
    factoryMark_ = resources->createSprite(this, TexturesConst::BACKPACK_FACTORY_MARK);
    Sprite* sourceMark = resources->createSprite(this, TexturesConst::ACCESSORY_SOURCE_SECA);
    gridPanel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    // Everything is checked before the first addChild, so a failure here leaves nothing half
    // attached to the UI layer.
    if (detailPanel_ == nullptr || itemHeader_ == nullptr || infoBox_ == nullptr || itemIcon_ == nullptr ||
        rankBadge_ == nullptr || factoryMark_ == nullptr || sourceMark == nullptr || gridPanel_ == nullptr)
        return false;
    Layer* ui = getUILayer();
    detailPanel_->setPreferredSize(Size(450, 645));
    ui->addChild(detailPanel_);
    detailPanel_->addChild(itemHeader_);
    infoBox_->setPreferredSize(Size(434, 252));
    detailPanel_->addChild(infoBox_);
    // The icon in the header only displays the selection, so it takes no touches. It stays hidden
    // until updateItem finds a selected item.
    itemIcon_->enableTouch(false);
    itemIcon_->setVisible(false);
    itemHeader_->addChild(itemIcon_);
    rankBadge_->setVisible(false);
    // Order 1 draws the badge over the item icon, which was added at the default order.
    itemHeader_->addChild(rankBadge_, 1);
    factoryMark_->setName("factory_mark");
    infoBox_->addChild(factoryMark_);
    LayoutUtil::layoutParentCenter(factoryMark_);
    // 63 of 255 is about a quarter opacity, which leaves the mark as a faint backdrop behind the
    // description.
    sourceMark->setOpacity(63);
    factoryMark_->addChild(sourceMark);
    LayoutUtil::layoutParentCenter(sourceMark);
    ui->addChild(gridPanel_);
    return true;
}

bool BackpackScene::initButtons() {
    actionButton_ = HighlightButton::create(TexturesConst::COMMON_GRADIENT_BTN, [this](Ref*) { onFunc(); });
    actionLabel_ = LabelManager::createLabel(TextDefine::SELL, 2, 30, 0xFFFFFF, false);
    if (actionButton_ == nullptr || actionLabel_ == nullptr) return false;
    actionButton_->setName("item_action");
    actionButton_->addChild(actionLabel_, 1);
    actionButton_->setVisible(false);
    actionMenu_ = Menu::create({actionButton_});
    // The menu is the button's parent, and layout places the button relative to its parent. Giving
    // the menu the panel's size and origin makes that the same as placing it in the panel.
    actionMenu_->setPosition(0, 0);
    actionMenu_->setContentSize(detailPanel_->getContentSize());
    detailPanel_->addChild(actionMenu_, 1);
    return true;
}

bool BackpackScene::initLabels() {
    nameLabel_ = LabelManager::createLabel("", 2, 30, 0xFFFFFF, false);
    countLabel_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    descLabel_ = LabelManager::createLabel("", 0, 30, 0xFFFFEC, true);
    if (nameLabel_ == nullptr || countLabel_ == nullptr || descLabel_ == nullptr) return false;
    itemHeader_->addChild(nameLabel_, 1);
    itemHeader_->addChild(countLabel_, 1);
    // The box is 434 wide, so the text gets 418 and keeps a margin inside the frame.
    descLabel_->setWidth(infoBox_->getContentSize().width - 16);
    infoBox_->addChild(descLabel_, 1);
    return true;
}

bool BackpackScene::initItems() {
    const Size window = Director::getInstance()->getWinSize();
    const float notch = PlatformHelper::isNotch() ? NOTCH : 0;
    // The width is what remains after the detail panel, a gap of 10 and the notch margin on both
    // sides. In a window 1280 wide with a detail panel of 450 that is 820, or 692 with a notch.
    // The height of 568 plus the 78 of the tab strip comes to 646, about level with the detail
    // panel's 645.
    gridPanel_->setPreferredSize(Size(window.width - detailPanel_->getContentSize().width - 10 - notch * 2, 568));
    const Size panel = gridPanel_->getContentSize();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        ItemContainer* grid = createAutoreleased<ItemContainer>();
        if (grid == nullptr) return false;
        // Four less than the panel in each direction; as layout centres the grid, a border of 2
        // stays visible on every side.
        grid->setContentSize(Size(panel.width - 4, panel.height - 4));
        grid->setCallback([this](Ref*) {
            updateItem();
            SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
        });
        gridPanel_->addChild(grid);
        grids_[tab] = grid;
    }
    // The tabs come last because each one is given its finished grid.
    return initTabs();
}

bool BackpackScene::initTabs() {
    tabFrame_ = UIHelper::createScale9Sprite(TexturesConst::BACKPACK_TAB_BG, 136, 78, 32, 32, 32, 32);
    tabs_ = TabCtrl::create();
    if (tabFrame_ == nullptr || tabs_ == nullptr) return false;
    tabFrame_->setPreferredSize(Size(gridPanel_->getContentSize().width, 78));
    getUILayer()->addChild(tabFrame_);
    ResourceManager* resources = ResourceManager::getInstance();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        Sprite* normal = resources->createSprite(this, TexturesConst::BACKPACK_TAB_NORMAL);
        Sprite* selected = resources->createSprite(this, TexturesConst::BACKPACK_TAB_SELECTED);
        LabelEx* normalText = LabelManager::createLabel(TAB_TEXTS[tab], 1, 30, 0xFFFFFF, false);
        LabelEx* selectedText = LabelManager::createLabel(TAB_TEXTS[tab], 2, 30, 0xFFFFFF, false);
        if (normal == nullptr || selected == nullptr || normalText == nullptr || selectedText == nullptr) return false;
        // Both looks of a tab get the same shadow and centring. The first pair spells out its type
        // because the loop could not deduce an element type from bare braces.
        for (auto [look, text] : {std::pair<Sprite*, LabelEx*>{normal, normalText}, {selected, selectedText}}) {
            text->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
            look->addChild(text);
            LayoutUtil::layoutParentCenter(text);
        }
        // Tabs are added in grid order, so the index from getSelectedIndex can be used directly on
        // grids_ in updateItem.
        tabs_->addTab(normal, selected, nullptr, grids_[tab])->setName(TAB_NAMES[tab]);
    }
    tabs_->setContentSize(Size(410, 78));
    tabs_->layoutH(0, 0);
    tabs_->setCallback([this](Ref*) {
        updateItem();
        SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
    });
    getUILayer()->addChild(tabs_, 1);
    // Starts on the materials tab; initExtras fills the grids and the detail panel afterwards.
    tabs_->selected(0, false);
    return true;
}

// Runs again after each updateItem, since new texts change the label sizes. Anchors are placed
// before what hangs on them: the header before the info box, and the grid panel before the tab
// frame and the tabs.
void BackpackScene::layout() {
    const float notch = PlatformHelper::isNotch() ? NOTCH : 0;
    CommonTopBar* bar = getTopBar();
    LayoutUtil::layoutBottomLeft(detailPanel_, bar, notch, 0);
    LayoutUtil::layoutParentTop(itemHeader_, 0, -8);
    LayoutUtil::layoutParentTop(nameLabel_, 0, -8);
    LayoutUtil::layoutParentBottom(itemIcon_, 0, 35);
    LayoutUtil::layoutParentBottom(rankBadge_, 0, 35);
    LayoutUtil::layoutParentRightBottom(countLabel_, -16, 30);
    LayoutUtil::layoutBottom(infoBox_, itemHeader_, 0, -8);
    LayoutUtil::layoutParentTop(descLabel_, 0, -8);
    LayoutUtil::layoutParentBottom(actionButton_, 0, 10);
    LayoutUtil::layoutParentCenter(actionLabel_);
    LayoutUtil::layoutBottomRight(gridPanel_, bar, -notch, 0);
    LayoutUtil::layoutBottom(tabFrame_, gridPanel_);
    LayoutUtil::layoutBottom(tabs_, gridPanel_);
    for (ItemContainer* grid : grids_) LayoutUtil::layoutParentCenter(grid);
}

void BackpackScene::updateData() {
    ItemAmounts lists[TAB_COUNT];
    for (const auto& [id, masked] : GameDataMgr::getInst(0)->getMaterials()) {
        // An id goes to the tab whose range holds it: 2005 lands in tab 1, while 999 or 4000
        // matches no range and is not shown. The stored amount is masked, so it passes through
        // GAME_SECURITY_INT before it enters the list.
        for (int tab = 0; tab < TAB_COUNT; ++tab)
            if (id >= RANGE_START[tab] && id < RANGE_START[tab] + 1000)
                lists[tab].emplace_back(id, GAME_SECURITY_INT(masked));
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        grids_[tab]->loadData(lists[tab]);
        // Cell i is taken to show entry i of the list just loaded, so the name carries the item
        // id, such as item_1001. Keep the list order and the cell order the same.
        for (size_t i = 0; i < lists[tab].size(); ++i)
            if (CommonItem* cell = grids_[tab]->getItem(static_cast<int>(i)))
                cell->setName("item_" + std::to_string(lists[tab][i].first));
    }
    // Only the first grid is searched, because every id in DOTTED lies in the material range.
    for (size_t i = 0; i < lists[0].size(); ++i) {
        const int id = lists[0][i].first;
        for (int dotted : DOTTED)
            if (id == dotted)
                RedDotMgr::getInstance()->addStoreItemDot(id, grids_[0]->getItem(static_cast<int>(i)), 0, 0);
    }
}

void BackpackScene::updateItem() {
    // With no tab bar, no valid tab or no selection the id becomes 0, which stands for an empty
    // detail panel throughout this method and in onFunc.
    const int tab = tabs_ != nullptr ? tabs_->getSelectedIndex() : -1;
    const int id = tab >= 0 && tab < TAB_COUNT ? grids_[tab]->getSelectedItemId() : 0;
    currentItem_ = id;
    StringManager* strings = StringManager::getInstance();
    nameLabel_->setString(id != 0 ? strings->getItemName(id) : "");
    descLabel_->setString(id != 0 ? strings->getItemDesc(id) : "");
    if (id != 0) itemIcon_->loadData(id, false);
    const bool fragment = MaterialMgr::isAccessoryFragment(id);
    if (fragment) {
        // Ranks count from 1 and the icons from 0, so rank 1 uses icon 0. If the frame cannot be
        // created, the badge keeps its earlier picture.
        if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(
                this, ResourceClass::getRankIcon(AccessoryMgr::getRank(id) - 1)))
            rankBadge_->setSpriteFrame(frame);
    }
    rankBadge_->setVisible(fragment);
    countLabel_->setString("x" + std::to_string(GameDataMgr::getInst(0)->getMaterial(id)));
    int textId = TextDefine::SELL;
    // A price decides first, so an item that has one is sold even if it also has compose data.
    // Without a price, a positive second value of the compose data means synthesize, and anything
    // else means decompose. For instance, price 0 and a second value of 3 give the synthesize
    // button.
    if (MaterialMgr::getPrice(id) != 0) {
        actionKind_ = SELL;
    } else if (MaterialMgr::getComposeOrDecompseData(id).second > 0) {
        actionKind_ = SYNTHESIZE;
        textId = TextDefine::SYNTHESIZE;
    } else {
        actionKind_ = DECOMPOSE;
        textId = TextDefine::DECOMPOSE;
    }
    actionLabel_->setString(strings->getString(textId));
    countLabel_->setVisible(id != 0);
    itemIcon_->setVisible(id != 0);
    actionButton_->setVisible(id != 0);
    // The name, count and description may have new sizes now, so their positions are worked out
    // again.
    layout();
}

void BackpackScene::onFunc() {
    if (currentItem_ == 0) return;
    // The amount is read afresh at the press, so the popup starts from the current stock and not
    // from the number in the label.
    const int owned = GameDataMgr::getInst(0)->getMaterial(currentItem_);
    PopupBase* popup = nullptr;
    if (actionKind_ == SELL) {
        popup = SellPopup::create(currentItem_, owned);
    } else if (actionKind_ == SYNTHESIZE || actionKind_ == DECOMPOSE) {
        popup = ComposePopup::create(currentItem_, owned);
    }
    PopupMgr::getInstance()->addPopup(popup, false);
}

void BackpackScene::onEnter() {
    MenuScene::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateMaterial,
        [this](EventCustom*) {
            updateData();
            updateItem();
        },
        this);
}

// The listener captures this scene and was registered with it as owner, so it is removed here,
// before the base class leaves.
void BackpackScene::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    MenuScene::onExit();
}
