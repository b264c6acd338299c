/*
 * Builds the shop screen and makes its pages on demand. initExtras() creates the two panels, sizes
 * them from the window and the top bar, fills the tab control, places everything and then selects
 * the tab that the UI state cache remembers. onTab() asks the registered factory for a page only
 * while pages_ has none for the selected index. That index ties the parts together: it orders the
 * tab table, pages_, the factory's argument and the remembered value. onEnter() and onExit()
 * bracket the event listener, and onExit() stores the index for the next visit.
 */
#include "scenes/ShopScene.h"

#include <algorithm>

#include "base/CustomEventMgr.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/CommonTopBar.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {
constexpr float NOTCH = 64;
constexpr int GIFT_TAB = 2;

ShopScene::PageFactory& pageFactory() {
    static ShopScene::PageFactory factory;
    return factory;
}
}  // namespace

void ShopScene::setPageFactory(PageFactory factory) { pageFactory() = std::move(factory); }

ShopScene::ShopScene() : MenuScene(Setup{SceneManager::SHOP, TextDefine::SHOP, TexturesConst::SHOP_BG, nullptr}) {}

ShopScene::~ShopScene() { ResourceManager::getInstance()->releaseResources(this); }

Node* ShopScene::getPage(int tab) const { return tab >= 0 && tab < TAB_COUNT ? pages_[tab] : nullptr; }

bool ShopScene::initExtras() {
    initBackground();
    // initBackground() returns nothing, so its failure shows as a null panel. The test must come
    // before initItems(), which uses both panels unchecked.
    if (tabColumn_ == nullptr || pageFrame_ == nullptr || !initItems()) return false;
    layout();
    // A remembered index outside the table is pulled to the nearest tab: -1 gives 0 and 7 gives 3.
    // Selecting comes last because a page takes its size from pageArea_, which initItems() sets.
    const int index = std::clamp(UIDataCache::getInstance()->getShopTabIdx(), 0, TAB_COUNT - 1);
    tabs_->selected(index, false);
    return true;
}

void ShopScene::initBackground() {
    tabColumn_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    pageFrame_ = UIHelper::createScale9Sprite(TexturesConst::SHOP_MASK_WHITE, 64, 64, 16, 16, 16, 16);
    if (tabColumn_ == nullptr || pageFrame_ == nullptr) return;
    tabColumn_->setPreferredSize(Size(131, 960));
    getUILayer()->addChild(tabColumn_, 1);
    getUILayer()->addChild(pageFrame_);
    pageArea_ = Node::create();
    pageFrame_->addChild(pageArea_);
}

bool ShopScene::initItems() {
    CommonTopBar* bar = getTopBar();
    if (bar == nullptr) return false;
    bar->hideShopButton();
    const Size window = Director::getInstance()->getWinSize();
    const bool notch = PlatformHelper::isNotch();
    const float barHeight = bar->getBoundingBox().size.height;
    // The extra 14 matches the vertical offset against the top bar in layout(); change both
    // together.
    tabColumn_->setPreferredSize(Size(130, window.height - barHeight + 14));
    const Size column = tabColumn_->getContentSize();
    // On a notch screen the width shrinks twice: the frame gives up 64 for the column's shift in
    // layout(), and the page area another 64 at its right end. With a 1280 wide window and a 130
    // wide column the page area is 1280 - 130 - 64 - 64 = 1022 wide, else 1150.
    pageFrame_->setPreferredSize(Size(window.width - column.width - (notch ? NOTCH : 0), column.height));
    const Size frame = pageFrame_->getContentSize();
    pageArea_->setContentSize(notch ? Size(frame.width - NOTCH, frame.height) : frame);

    tabs_ = TabCtrl::create();
    if (tabs_ == nullptr) return false;
    const struct {
        const char* picture;
        const char* name;
    } tabs[TAB_COUNT] = {{TexturesConst::SHOP_TAB_BUY, "tab_crystal"},
                         {TexturesConst::SHOP_TAB_SHOP, "tab_material"},
                         {TexturesConst::SHOP_TAB_GIFT, "tab_gift"},
                         {TexturesConst::SHOP_TAB_EXCHANGE, "tab_exchange"}};
    for (const auto& tab : tabs)
        if (!addTabItem(tab.picture, tab.name)) return false;
    tabs_->setContentSize(Size(130, 304));
    tabs_->layoutV(0, 1);
    tabs_->setCallback([this](Ref*) { onTab(); });
    tabColumn_->addChild(tabs_);
    return true;
}

bool ShopScene::addTabItem(const char* picture, const char* name) {
    ResourceManager* resources = ResourceManager::getInstance();
    auto look = [&](const char* frame, bool grey) -> Node* {
        Node* node = Node::create();
        node->setContentSize(Size(130, 76));
        Sprite* back = resources->createSprite(this, frame);
        Sprite* front = resources->createSprite(this, picture);
        if (back == nullptr || front == nullptr) return nullptr;
        node->addChild(back);
        LayoutUtil::layoutParentLeft(back);
        node->addChild(front, 1);
        LayoutUtil::layoutCenter(front, back);
        if (grey) {
            if (GLProgram* program =
                    ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP))
                front->setGLProgramState(GLProgramState::create(program));
        }
        return node;
    };
    Node* normal = look(TexturesConst::SHOP_TAB_OFF, false);
    Node* selected = look(TexturesConst::SHOP_TAB_ON, false);
    Node* disabled = look(TexturesConst::SHOP_TAB_OFF, true);
    if (normal == nullptr || selected == nullptr || disabled == nullptr) return false;
    MenuItemImage* tab = tabs_->addTab(normal, selected, disabled, nullptr);
    tab->setName(name);
    // Compares addresses, not text, so the caller must pass the constant itself. GIFT_TAB has to
    // stay equal to the gift row's position in the table of initItems().
    if (picture == TexturesConst::SHOP_TAB_GIFT) RedDotMgr::getInstance()->addShopTabDot(GIFT_TAB, tab, -25, -10);
    return true;
}

void ShopScene::layout() {
    const float dx = PlatformHelper::isNotch() ? NOTCH : 0;
    LayoutUtil::layoutBottomLeft(tabColumn_, getTopBar(), dx, 14);
    LayoutUtil::layoutRight(pageFrame_, tabColumn_);
    LayoutUtil::layoutParentLeft(pageArea_);
    LayoutUtil::layoutParentTop(tabs_, 0, -20);
}

void ShopScene::onTab() {
    const int index = tabs_->getSelectedIndex();
    // A page already made is kept. When no factory is set or it returns null, the slot stays null
    // and the next choice of the tab tries again; the sound plays in either case.
    if (index >= 0 && index < TAB_COUNT && pages_[index] == nullptr && pageFactory()) {
        if (Node* page = pageFactory()(index, pageArea_->getContentSize())) {
            pageArea_->addChild(page);
            tabs_->setTabPage(index, page);
            LayoutUtil::layoutParentCenter(page);
            page->setVisible(true);
            pages_[index] = page;
        }
    }
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
}

void ShopScene::onEnter() {
    MenuScene::onEnter();
    // Registered under this scene as the key, which lets onExit() remove it with
    // removeAllEvents(this).
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_lackCrystal, [this](EventCustom*) { tabs_->selected(TAB_CRYSTAL, false); }, this);
}

void ShopScene::onExit() {
    // The tab control is still null when initItems() gave up before creating it.
    if (tabs_ != nullptr) UIDataCache::getInstance()->setShopTabIdx(tabs_->getSelectedIndex());
    CustomEventMgr::getInstance()->removeAllEvents(this);
    MenuScene::onExit();
}
