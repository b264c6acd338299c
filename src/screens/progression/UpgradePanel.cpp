/*
 * Holds what the upgrade pages have in common: building the widgets, placing them, showing a cost
 * and reporting the result of an action. init() builds the parts in a fixed order, with initInfo()
 * and initTab() supplied by the subclass, and then calls layout(). A tab change calls the
 * subclass's loadData() again with the same id, and loadCost() is there to fill the rows, price
 * and cost_. The button calls the virtual onUpgrade(), and finishAction() turns a result code into
 * feedback, the shortage view or an error.
 */
#include "screens/progression/UpgradePanel.h"

#include <new>

#include "base/BrightenSprite.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ResultCode.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/MaterialNeedItem.h"
#include "ui/PriceNode.h"
#include "ui/StarLvNode.h"

using namespace engine;

namespace {

// Within the item column this lies above the icon, level and stars, which use the default order,
// and below the name plate at 21.
constexpr int EFFECT_Z = 20;
// Building, placing and filling the rows all loop to this count. Goods of a cost beyond the fourth
// get no row.
constexpr int MATERIAL_ROWS = 4;

// The effect stays hidden except while it plays: the play methods show it and the listener hides
// it on completion. The listener captures the effect it belongs to, not the page.
SkeletonAnimationExt* createEffect() {
    SkeletonAnimationExt* effect =
        SkeletonAnimationExt::create(SpineDataCache::getInstance()->addSpineData(SpinesConst::MOFANG_EFFECTS[1], 1.0f));
    if (effect == nullptr) return nullptr;
    effect->setVisible(false);
    effect->setCompleteListener([effect](TrackEntry*) { effect->setVisible(false); });
    return effect;
}

}  // namespace

UpgradePanel::~UpgradePanel() { ResourceManager::getInstance()->releaseResources(this); }

bool UpgradePanel::init() {
    if (!Node::init()) return false;
    // The chain stops at the first failure, so layout() runs only when the widgets it places
    // exist. The background comes first because it gives the page its size.
    if (!initBackground() || !initItem() || !initInfo() || !initMaterials() || !initTab()) return false;
    layout();
    return true;
}

bool UpgradePanel::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    button_ = HighlightButton::create(TexturesConst::RESEARCH_BUTTON, [this](Ref*) { onUpgrade(); });
    evolveHint_ = LabelManager::createLabel(TextDefine::EVOLVE_TO_UNFREEZE, 0, 30, 0xFFFFEC, false);
    price_ = PriceNode::create(0, PRICE_COIN, 30, 0);
    if (background_ == nullptr || button_ == nullptr || evolveHint_ == nullptr || price_ == nullptr) return false;
    background_->setPreferredSize(Size(1075, 564));
    addChild(background_);
    // Read after the preferred size is set, so the page, and the menu sized from it below, take
    // the stretched 1075 x 564 and not the size of the source picture.
    setContentSize(background_->getContentSize());
    button_->setName("upgrade");
    Menu* menu = Menu::create({button_});
    if (menu == nullptr) return false;
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    evolveHint_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
    evolveHint_->setVisible(false);
    addChild(evolveHint_);
    price_->setColor(Color3B(255, 255, 255));
    // As a child of the button, the price moves with it and needs only centring in layout().
    button_->addChild(price_);
    return true;
}

bool UpgradePanel::initItem() {
    ResourceManager* resources = ResourceManager::getInstance();
    itemBg_ = resources->createSprite(this, TexturesConst::UPGRADE_ITEM_BG);
    namePlate_ = resources->createSprite(this, TexturesConst::UPGRADE_ITEM_TITLE_BG);
    title_ = LabelManager::createLabel("LASER", 2, 30, 0xFFFFEC, false);
    icon_ = BrightenSprite::create(TexturesConst::WEAPON_THUMB_110);
    level_ = LabelManager::createLabel("Lv.120", 0, 30, 0xFFFFEC, false);
    stars_ = StarLvNode::create(StarLvNode::ALIGN_ROW, StarLvNode::STYLE_FIVE);
    evolveEffect_ = createEffect();
    starEffect_ = createEffect();
    if (itemBg_ == nullptr || namePlate_ == nullptr || title_ == nullptr || icon_ == nullptr || level_ == nullptr ||
        stars_ == nullptr || evolveEffect_ == nullptr || starEffect_ == nullptr)
        return false;
    addChild(itemBg_, 1);
    itemBg_->addChild(namePlate_, 21);
    namePlate_->addChild(title_);
    itemBg_->addChild(icon_);
    level_->enableOutline(Color4B(0, 0, 0, 255), 1);
    itemBg_->addChild(level_);
    stars_->setScale(0.8f);
    itemBg_->addChild(stars_);
    itemBg_->addChild(evolveEffect_, EFFECT_Z);
    itemBg_->addChild(starEffect_, EFFECT_Z);
    return true;
}

bool UpgradePanel::initMaterials() {
    materialsBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (materialsBox_ == nullptr) return false;
    materialsBox_->setPreferredSize(Size(688, 294));
    addChild(materialsBox_);
    for (int i = 0; i < MATERIAL_ROWS; ++i) {
        // A row is held both by the box, as its child, and by rows_, which loadCost() and layout()
        // index without a null check once init() has succeeded.
        RefPtr<MaterialNeedItem> row(createAutoreleased<MaterialNeedItem>());
        if (!row) return false;
        materialsBox_->addChild(row.get());
        rows_.push_back(row);
    }
    return true;
}

Sprite* UpgradePanel::createTabNode(const char* image, int textId, int fontStyle, int rgb) {
    Sprite* node = ResourceManager::getInstance()->createSprite(this, image);
    LabelEx* text = LabelManager::createLabel(textId, fontStyle, 24, rgb, false);
    if (node == nullptr || text == nullptr) return nullptr;
    text->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
    node->addChild(text);
    // Leaves 4 units free on each side: a tab 160 wide limits its text to 152. The text is fitted
    // before it is centred.
    UIHelper::fitWidth(text, node->getContentSize().width - 8);
    LayoutUtil::layoutParentCenter(text, 0, 0);
    return node;
}

// Meant for a subclass's initTab(). The array reference makes the compiler insist on exactly three
// text ids, and their order must follow the TAB_ constants, since getSelectedTab() returns the
// bar's index.
bool UpgradePanel::initTabBar(const int (&textIds)[3], const char* thirdName, float width) {
    tab_ = TabCtrl::create();
    if (tab_ == nullptr) return false;
    const char* names[] = {"tab_upgrade", "tab_upstar", thirdName};
    for (int i = 0; i < 3; ++i) {
        // Each state needs its own node with its own label, because font style and colour differ
        // between them. Normal and disabled share the picture.
        Sprite* normal = createTabNode(TexturesConst::UPGRADE_TAB_NORMAL, textIds[i], 1, 0xFFFFFF);
        Sprite* selected = createTabNode(TexturesConst::UPGRADE_TAB_SELECT, textIds[i], 2, 0xFFFFFF);
        Sprite* disabled = createTabNode(TexturesConst::UPGRADE_TAB_NORMAL, textIds[i], 0, 0x666666);
        if (normal == nullptr || selected == nullptr || disabled == nullptr) return false;
        MenuItemImage* item = tab_->addTab(normal, selected, disabled, nullptr);
        if (item == nullptr) return false;
        item->setName(names[i]);
    }
    tab_->setContentSize(Size(width, 56));
    tab_->layoutH(0, 0);
    // Selected before the callback is set, so this first choice can't start loadData() while the
    // page is still being built.
    tab_->selected(0, false);
    tab_->setCallback([this](Ref*) {
        // The id stays the same. What changes is getSelectedTab(), by which the subclass can
        // choose what to show.
        loadData(getLoadedId());
        SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
    });
    addChild(tab_);
    return true;
}

// Widgets are placed relative to ones already placed, so the order matters: the item column before
// the materials box, the stars before the level, a row before its right neighbour, the box before
// the button.
void UpgradePanel::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    LayoutUtil::layoutParentLeft(itemBg_, 0, 0);
    LayoutUtil::layoutParentTop(namePlate_, 0, 0);
    LayoutUtil::layoutParentCenter(title_, 0, 0);
    LayoutUtil::layoutParentCenter(icon_, 0, 40);
    LayoutUtil::layoutParentBottom(stars_, 0, 80);
    LayoutUtil::layoutCenter(level_, stars_, 0, 0);
    LayoutUtil::layoutRightBottom(materialsBox_, itemBg_, 20, 5);
    for (int i = 0; i < MATERIAL_ROWS; ++i) {
        if (i == 0) {
            LayoutUtil::layoutParentLeftTop(rows_[0].get(), 5, -6);
        } else {
            LayoutUtil::layoutRight(rows_[i].get(), rows_[i - 1].get(), 10, 0);
        }
    }
    // The button's bottom centre on the materials box's bottom centre; the button sits in a menu
    // at the page's origin, so the box is measured in the page's space.
    LayoutUtil::layout(button_, 0.5f, 0, materialsBox_, 0.5f, 0, false, 0, 12);
    // The hint lies on the button's centre, over the same spot. It starts hidden in
    // initBackground().
    LayoutUtil::layoutCenter(evolveHint_, button_, 0, 0);
    LayoutUtil::layoutParentCenter(price_, 0, 0);
    // The bar is optional here: a subclass whose initTab() makes none still gets a valid layout,
    // and getSelectedTab() then answers TAB_UPGRADE.
    if (tab_ != nullptr) LayoutUtil::layoutRightTop(tab_, itemBg_, 20, -5);
}

Node* UpgradePanel::getUpgradeNode() const { return button_; }

int UpgradePanel::getSelectedTab() const { return tab_ != nullptr ? tab_->getSelectedIndex() : TAB_UPGRADE; }

void UpgradePanel::playUpgrade() {
    icon_->startShine(3, 1, 0.3f);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPGRADE, false);
}

void UpgradePanel::playUpstar() {
    icon_->startShine(3, 1, 0.3f);
    starEffect_->setVisible(true);
    BrightenSprite* star = stars_->startLatestBright();
    // The star's position belongs to its own parent, inside a star row scaled to 0.8, while the
    // effect is a child of the item column. Going through world space makes the effect land on the
    // star whatever that scale or offset is.
    const Vec2 world = star->getParent()->convertToWorldSpace(star->getPosition());
    starEffect_->setPosition(itemBg_->convertToNodeSpace(world));
    starEffect_->setAnimationExt(0, "shengxing_play", false);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPSTAR, false);
}

void UpgradePanel::playEvolve() {
    icon_->startShine(3, 1, 0.3f);
    // Places the effect 168 right of and 323 above the column's lower-left corner, again at each
    // play.
    LayoutUtil::layout(evolveEffect_, 0, 0, itemBg_, 0, 0, true, 168, 323);
    evolveEffect_->setAnimationExt(0, "jinhua_play", false);
    evolveEffect_->setVisible(true);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_UPGRADE, false);
}

void UpgradePanel::loadCost(const BaseCost& cost, int priceType, int currency) {
    cost_ = cost;
    GameDataMgr* data = GameDataMgr::getInst(0);
    for (int i = 0; i < MATERIAL_ROWS; ++i) {
        // Rows past the end of the list are loaded with id 0 and amount 0, which replaces goods
        // left from the tab shown before. A cost of two goods fills rows 0 and 1 and resets rows 2
        // and 3.
        const ItemAmount item = i < static_cast<int>(cost.items.size()) ? cost.items[i] : ItemAmount{0, 0};
        rows_[i]->loadData(item.first, item.second, data->getMaterial(item.first));
    }
    price_->setPriceType(priceType);
    price_->setNumber(cost.amount);
    // The currency is counted as a material of the player. Holding exactly the price is enough:
    // 500 held for a price of 500 stays white, 499 turns it red.
    const bool short_ = data->getMaterial(currency) < cost.amount;
    price_->setColor(short_ ? Color3B(255, 51, 51) : Color3B(255, 255, 255));
}

// The casts give null when another kind of scene is running, when the scene has no screen, or when
// its screen is not an UpgradePanel.
UpgradePanel* UpgradePanel::shownPage() {
    auto* scene = dynamic_cast<UpgradeScene*>(SceneManager::getInstance()->getCurrentScene());
    return scene != nullptr ? dynamic_cast<UpgradePanel*>(scene->getScreen()) : nullptr;
}

// Lists the full cost, not just the missing part. Goods {(101, 5)} with a price of 300 in currency
// 1 give {(101, 5), (1, 300)}.
ItemAmounts UpgradePanel::shortageOf(const BaseCost& cost, int currency) {
    ItemAmounts list = cost.items;
    list.emplace_back(currency, cost.amount);
    return list;
}

void UpgradePanel::finishAction(int result, const ItemAmounts& shortage, const std::function<void()>& feedback) {
    if (result == ResultCode::OK) {
        // The feedback may be left empty, and calling an empty std::function would throw.
        if (feedback) feedback();
        return;
    }
    if (result == ResultCode::NOT_ENOUGH_COIN || result == ResultCode::NOT_ENOUGH_CRYSTAL ||
        result == ResultCode::NOT_ENOUGH_MATERIAL) {
        // The popup may outlive the page: the retry acts only while this page is the one shown.
        const UpgradePanel* self = this;
        SceneManager::getInstance()->showLackView(&shortage, [self]() {
            // The captured pointer is only compared, never followed, so it may dangle by then. The
            // call goes through the page just fetched from the running scene.
            if (UpgradePanel* page = shownPage(); page != nullptr && page == self) page->onUpgrade();
        });
        return;
    }
    SceneManager::getInstance()->showGameError(result, nullptr);
}

std::string UpgradePanel::levelText(int level) const {
    return StringManager::getInstance()->getString(TextDefine::LV) + std::to_string(level);
}
