/*
 * Shows exchange offers filtered by weapon. The page makes its grid first, then the tab band, and
 * finally fills the grid through updateData, which the tab callback also calls on a change of tab.
 * The selected tab index is the only link between the band and the offers: it becomes the kind
 * that ShopMgr is asked for. Cells are rebuilt on each update and handed to the base class, which
 * keeps them for the table.
 */
#include "screens/progression/ShopExchangePage.h"

#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "config/ShopExchangeConfig.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "managers/ShopMgr.h"
#include "managers/WeaponMgr.h"
#include "screens/progression/ShopExchangeItem.h"

using namespace engine;

namespace {
constexpr float BAND_HEIGHT = 80;

// A tab look: the frame with the weapon's picture on it, and the extra picture (a highlight or a
// lock) when given.
Sprite* tabLook(const void* owner, const std::string& picture, const char* extra, int extraZ, bool grey) {
    ResourceManager* resources = ResourceManager::getInstance();
    Sprite* frame = resources->createSprite(owner, TexturesConst::DROPLIST_ITEM_BG);
    if (frame == nullptr) return nullptr;
    if (Sprite* weapon = resources->createSprite(owner, picture)) {
        weapon->setScale(0.4f);
        if (grey) {
            // Without the shader program the picture keeps its normal colours and the tab look is
            // still usable.
            if (GLProgram* program =
                    ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP))
                weapon->setGLProgramState(GLProgramState::create(program));
        }
        frame->addChild(weapon, 1);
        LayoutUtil::layoutParentCenter(weapon);
    }
    if (extra != nullptr) {
        if (Sprite* mark = resources->createSprite(owner, extra)) {
            frame->addChild(mark, extraZ);
            LayoutUtil::layoutParentCenter(mark);
        }
    }
    return frame;
}
}  // namespace

ShopExchangePage* ShopExchangePage::createWithSize(const Size& size) {
    return createAutoreleasedWith<ShopExchangePage>([&size](ShopExchangePage& page) { return page.init(size); });
}

// Four cells take 1208, and 100 more is kept for the gaps after 10 is taken off the width. A width
// of 1318 gives 1308, which is not above 1308, so it still has 3 columns.
int ShopExchangePage::columnsFor(float width) { return width - 10 > 4 * CELL_WIDTH + 100 ? 4 : 3; }

// Shares the free width among the gaps, one more than there are columns, and drops the fraction. A
// width of 1320 has 4 columns and gives 112 / 5 = 22; a width of 1136 has 3 and gives 230 / 4 =
// 57.
int ShopExchangePage::spacingFor(float width) {
    const int columns = columnsFor(width);
    return static_cast<int>((width - columns * CELL_WIDTH) / (columns + 1));
}

bool ShopExchangePage::init(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    const float s = static_cast<float>(spacingFor(size.width));
    // The view is shorter than the page by the band's height, so the table at the bottom and the
    // band at the top do not overlap.
    if (!initGrid("exchange_grid", Size(size.width - 10, size.height - BAND_HEIGHT), columnsFor(size.width),
                  Vec2(s, 20), Vec2(s, 20)))
        return false;
    LayoutUtil::layoutParentBottom(table_);
    if (!initItems()) return false;
    updateData();
    return true;
}

bool ShopExchangePage::initItems() {
    band_ = LayerColor::create(Color4B(0, 0, 0, 127), getContentSize().width, BAND_HEIGHT);
    tabs_ = TabCtrl::create();
    if (band_ == nullptr || tabs_ == nullptr) return false;
    band_->setIgnoreAnchorPointForPosition(false);
    addChild(band_);
    // The order is tied to the offer kinds, because updateData uses the tab index plus 1: weapon
    // 11 is kind 1 and weapon 24 is kind 8. Moving an entry would show another weapon's offers.
    weapons_ = {11, 12, 13, 14, 21, 22, 23, 24};
    GameDataMgr* data = GameDataMgr::getInst(0);
    for (int weaponId : weapons_) {
        const WeaponItemSaver* saver = data->getWeapon(weaponId);
        // A weapon the player has no saver for is still pictured, using its plain id and skin 0,
        // and its tab is disabled below.
        const int itemId = saver != nullptr ? saver->getItemId() : weaponId;
        const std::string picture =
            ResourceClass::getWeaponThumb(WeaponMgr::getModelId(itemId, saver != nullptr ? saver->getSkin() : 0));
        // Each look is a separate node tree, since one sprite cannot have three parents.
        Sprite* normal = tabLook(this, picture, nullptr, 0, false);
        Sprite* selected = tabLook(this, picture, TexturesConst::DROPLIST_ITEM_HIGHLIGHT, 0, false);
        Sprite* disabled = tabLook(this, picture, TexturesConst::COMMON_ICON_LOCK, 2, true);
        if (normal == nullptr || selected == nullptr || disabled == nullptr) return false;
        MenuItemImage* tab = tabs_->addTab(normal, selected, disabled, nullptr);
        tab->setName("tab_weapon_" + std::to_string(weaponId));
        tab->setEnabled(saver != nullptr && !WeaponMgr::isLock(saver->getLevel()));
    }
    tabs_->setVerifyCallback([this](int index) { return onTabVerify(index); });
    band_->addChild(tabs_);
    tabs_->setCallback([this](Ref*) { updateData(); });
    tabs_->setContentSize(Size(800, BAND_HEIGHT));
    tabs_->layoutH(0, 0);
    LayoutUtil::layoutParentTop(band_);
    LayoutUtil::layoutParentCenter(tabs_);
    tabs_->selected(0, false);
    return true;
}

bool ShopExchangePage::onTabVerify(int index) {
    MenuItemImage* tab = tabs_->getTab(index);
    return tab != nullptr && tab->isEnabled();
}

void ShopExchangePage::updateData() {
    if (tabs_ == nullptr || tabs_->getSelectedIndex() < 0) return;
    // With no tab selected the function has already returned, so the kind is at least 1.
    const int kind = tabs_->getSelectedIndex() + 1;
    std::vector<RefPtr<TableViewCell>> cells;
    for (int id : ShopMgr::getInstance()->getExchangeItems(kind))
        if (ShopExchangeItem* item = ShopExchangeItem::create(ShopExchangeConfig::getConfig()->getItemByConfigId(id)))
            cells.emplace_back(item);
    replaceCells(std::move(cells));
    table_->reloadData();
}
