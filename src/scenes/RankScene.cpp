/*
 * Builds the ranking screen's frame: a column with two tabs on the left and a page area beside it,
 * into which the hosted ranking page is moved. MenuScene::init creates the page first, using the
 * size from screenSize, and then calls initExtras, which makes the column, the area and the tabs
 * before layout places them. A tab change passes its index to the page and stores it in
 * UIDataCache, from where the next visit restores it.
 */
#include "scenes/RankScene.h"

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "net/CommonServerService.h"
#include "net/RankService.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/CommonTopBar.h"

namespace {
constexpr float kTabWidth = 130;
constexpr float kTabHeight = 76;
}  // namespace

RankScene::RankScene() : MenuScene(MenuScene::menuSetup(SceneManager::RANK, TextDefine::Rank_List, "ranking panels")) {}

// Adds UNDER_BAR back to the usual height: a 720 high window with a 100 high bar gives 720 - (100
// - 14) = 634. MenuScene::init uses it for the page and initExtras for the column and frame, so
// their heights agree.
engine::Size RankScene::screenSize(const engine::Size& window, float barHeight) const {
    return engine::Size(window.width, window.height - (barHeight - UNDER_BAR));
}

bool RankScene::initExtras() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Read before any size is worked out, since the widths below and the offset in layout depend
    // on it.
    notch_ = PlatformHelper::isNotch();
    const float barHeight = getTopBar() != nullptr ? getTopBar()->getBoundingBox().size.height : 0;
    const float height = screenSize(window, barHeight).height;
    engine::Layer* ui = getUILayer();
    tabColumn_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG_MASK, 64, 64, 20, 20, 20, 20);
    pageFrame_ = UIHelper::createScale9Sprite(TexturesConst::SHOP_MASK_WHITE, 64, 64, 16, 16, 16, 16);
    if (tabColumn_ == nullptr || pageFrame_ == nullptr) return false;
    tabColumn_->setPreferredSize(engine::Size(131, height));
    // 195 is the 131 wide column plus the 64 by which layout shifts it on a notched screen. A 1280
    // wide window leaves 1149 without a notch and 1085 with one.
    pageFrame_->setPreferredSize(engine::Size(window.width - (notch_ ? 195 : 131), height));
    ui->addChild(tabColumn_, 1);
    ui->addChild(pageFrame_);
    pageArea_ = engine::Node::create();
    // On a notched screen the area gives up another 64 on its right, so 1085 becomes 1021, while
    // the frame behind it still runs to the edge.
    pageArea_->setContentSize(engine::Size(pageFrame_->getContentSize().width - (notch_ ? 64 : 0), height));
    pageFrame_->addChild(pageArea_);
    // The registered page (ranking page and season badge) lives in the page area.
    if (engine::Node* page = getScreen()) {
        // Taking the page out of the UI layer drops the layer's reference, which may be the last;
        // this one keeps the page alive until the area holds it.
        engine::RefPtr<engine::Node> keep(page);
        page->removeFromParent(false);
        pageArea_->addChild(page, 1);
    }
    // The tabs have to exist before layout, which positions the tab bar.
    if (!initTab()) return false;
    layout();
    return true;
}

void RankScene::addTabItem(int textId, const char* name) {
    ResourceManager* resources = ResourceManager::getInstance();
    // Makes one face of a tab, a picture with a centred text. A missing picture or label is left
    // out and the face keeps its full size. The grey variant applies the shader to the text alone,
    // not to the picture.
    auto face = [&](const char* image, int fontStyle, bool grey) -> engine::Node* {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(kTabWidth, kTabHeight));
        if (engine::Sprite* sprite = resources->createSprite(this, image)) {
            node->addChild(sprite);
            LayoutUtil::layoutParentLeft(sprite);
        }
        if (LabelEx* label = LabelManager::createLabel(textId, fontStyle, 24, 0xFFFFEC, false)) {
            label->setAlignment(engine::TextHAlignment::Center);
            // The wrap width is set in unscaled units: at a scale of 0.5 it is 260, which shows as
            // 130 on screen.
            label->setDimensions(kTabWidth / label->getScaleX(), 0);
            if (grey) {
                engine::GLProgram* program =
                    ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP);
                label->setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgram(program));
            }
            node->addChild(label);
            LayoutUtil::layoutParentCenter(label);
        }
        return node;
    };
    engine::MenuItemImage* tab =
        tabBar_->addTab(face(TexturesConst::SHOP_TAB_OFF, 1, false), face(TexturesConst::SHOP_TAB_ON, 2, false),
                        face(TexturesConst::SHOP_TAB_OFF, 1, true), nullptr);
    if (tab != nullptr) tab->setName(name);
}

bool RankScene::initTab() {
    tabBar_ = TabCtrl::create();
    if (tabBar_ == nullptr) return false;
    // Two tabs of 76 each fill the height of 152.
    tabBar_->setContentSize(engine::Size(kTabWidth, 152));
    addTabItem(TextDefine::MAIN_RANKING, "tab_main");
    addTabItem(TextDefine::COMBAT_RANKING, "tab_combat");
    tabBar_->layoutV(0, 1);
    tabBar_->setCallback([this](engine::Ref*) { onTabChanged(); });
    tabColumn_->addChild(tabBar_);
    tabBar_->selected(UIDataCache::getInstance()->getRankTabIdx(), false);
    return true;
}

void RankScene::layout() {
    // Each step builds on the one before: the column hangs from the top bar and the frame follows
    // the column.
    if (getTopBar() != nullptr) LayoutUtil::layoutBottomLeft(tabColumn_, getTopBar(), notch_ ? 64 : 0, UNDER_BAR);
    LayoutUtil::layoutRight(pageFrame_, tabColumn_);
    LayoutUtil::layoutParentLeft(pageArea_);
    LayoutUtil::layoutParentTop(tabBar_, 0, -20);
}

void RankScene::onTabChanged() {
    const int index = tabBar_->getSelectedIndex();
    // Without a page that implements RankCategoryPage nothing is loaded, but the chosen tab is
    // still remembered.
    if (auto* page = dynamic_cast<RankCategoryPage*>(getScreen())) page->loadCategory(index);
    UIDataCache::getInstance()->setRankTabIdx(index);
}

void RankScene::onEnter() {
    MenuScene::onEnter();
    RankService::getInstance()->commitScore();
    CommonServerService::getInstance()->saveProfile();
    RankService::getInstance()->requestSeasonInfo();
}

void RankScene::onExit() {
    MenuScene::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
}
