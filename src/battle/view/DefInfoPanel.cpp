/*
 * Builds the wall's hp display and the bombardment button, then keeps the hp current by polling.
 * init runs the build steps in a fixed order, because the button step needs the background's width
 * and the hp bar becomes the background's child. layout places the parts once they exist, and
 * update passes the battle index to the hp bar every frame.
 */
#include "battle/view/DefInfoPanel.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "engine/render/Sprite.h"

DefInfoPanel* DefInfoPanel::create(int battleIndex) { return engine::createAutoreleased<DefInfoPanel>(battleIndex); }

bool DefInfoPanel::init() {
    if (!Node::init()) return false;
    initBackgrounds();
    initButtons();
    initLabels();
    initItems();
    layout();
    scheduleUpdate();
    return true;
}

void DefInfoPanel::initBackgrounds() {
    background_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::DEF_BLOOD_BG, false);
    // The later steps use the background unchecked, so an empty sprite takes the place of a
    // missing picture.
    if (!background_) background_ = engine::Sprite::create();
    addChild(background_);
}

void DefInfoPanel::initButtons() {
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleIndex_);
    // Stage mode 0 counts as campaign; a missing battle does not.
    const bool campaign = battle && battle->getStageMode() == 0;
    // The size needs the button, which the bombard part makes; measure its picture first.
    engine::Sprite* probe = ResourceManager::getInstance()->createSprite(this, TexturesConst::DEF_BTN_AIRBOMB, false);
    // The probe is only measured and never added to the panel. A missing picture counts as a zero
    // size.
    const engine::Size button = probe ? probe->getContentSize() : engine::Size();
    // The width is 40 less than both parts together: a background of 300 and a button of 120 give
    // 380. The size must be set before build, which receives it.
    setContentSize(engine::Size(background_->getContentSize().width + button.width - 40, button.height));
    bombard_.build(this, battleIndex_, campaign, getContentSize());
}

void DefInfoPanel::initLabels() {
    // The charges label is part of the bombard button.
}

void DefInfoPanel::initItems() {
    hp_ = WallHpBar::create(ResourceManager::getInstance()->createSprite(this, TexturesConst::DEF_BLOOD, false),
                            engine::Vec2(0, 1));
    background_->addChild(hp_.bar);
}

void DefInfoPanel::layout() {
    LayoutUtil::layoutParentRight(background_, 0, -20);
    bombard_.layout();
    // The bar's parent is the background, so these offsets count from the background's corner and
    // not from the panel's.
    LayoutUtil::layoutParentLeftBottom(hp_.bar, 49, 59);
    LayoutUtil::layoutParentTop(hp_.label, 0, 5);
}

engine::Node* DefInfoPanel::getAirebombNode() const { return bombard_.getButton(); }

void DefInfoPanel::update(float dt) {
    (void)dt;
    hp_.show(battleIndex_);
}

DefInfoPanel::~DefInfoPanel() { ResourceManager::getInstance()->releaseResources(this); }
