#include "battle/view/DefInfoPanel.h"

#include <memory>
#include <new>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/CastleModel.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

DefInfoPanel* DefInfoPanel::create(int battleIndex) {
    std::unique_ptr<DefInfoPanel> panel(new (std::nothrow) DefInfoPanel(battleIndex));
    if (!panel || !panel->init()) return nullptr;
    DefInfoPanel* raw = panel.release();
    raw->autorelease();
    return raw;
}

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
    if (!background_) background_ = engine::Sprite::create();
    addChild(background_);
}

void DefInfoPanel::initButtons() {
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleIndex_);
    const bool campaign = battle && battle->getStageMode() == 0;
    // The size needs the button, which the bombard part makes; measure its picture first.
    engine::Sprite* probe = ResourceManager::getInstance()->createSprite(this, TexturesConst::DEF_BTN_AIRBOMB, false);
    const engine::Size button = probe ? probe->getContentSize() : engine::Size();
    setContentSize(engine::Size(background_->getContentSize().width + button.width - 40, button.height));
    bombard_.build(this, battleIndex_, campaign, getContentSize());
}

void DefInfoPanel::initLabels() {
    // The charges label is part of the bombard button.
}

void DefInfoPanel::initItems() {
    engine::Sprite* bar = ResourceManager::getInstance()->createSprite(this, TexturesConst::DEF_BLOOD, false);
    hpBar_ = engine::ProgressTimer::create(bar ? bar : engine::Sprite::create());
    hpBar_->setType(engine::ProgressTimer::Type::Bar);
    hpBar_->setMidpoint(engine::Vec2(0, 1));
    hpBar_->setBarChangeRate(engine::Vec2(1, 0));
    hpBar_->setReverseDirection(false);
    hpBar_->setPercentage(100);
    background_->addChild(hpBar_);
    hpLabel_ = LabelManager::createLabel("13755/15000", 0, 24, engine::Color3B(255, 255, 236), false);
    hpLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
    hpBar_->addChild(hpLabel_);
}

void DefInfoPanel::layout() {
    LayoutUtil::layoutParentRight(background_, 0, -20);
    if (HighlightButton* button = bombard_.getButton()) {
        LayoutUtil::layoutParentLeft(button);
        if (LabelEx* charges = bombard_.getChargesLabel()) LayoutUtil::layoutParentRightBottom(charges);
    }
    LayoutUtil::layoutParentLeftBottom(hpBar_, 49, 59);
    LayoutUtil::layoutParentTop(hpLabel_, 0, 5);
}

engine::Node* DefInfoPanel::getAirebombNode() const { return bombard_.getButton(); }

void DefInfoPanel::update(float dt) {
    (void)dt;
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleIndex_);
    CastleModel* castle = battle ? battle->getCastle() : nullptr;
    if (!castle) return;
    hpLabel_->setString(MStringUtils::toString(castle->getHp()) + "/" + MStringUtils::toString(castle->getFullHp()));
    const float full = static_cast<float>(castle->getFullHp());
    hpBar_->setPercentage(full > 0 ? static_cast<float>(castle->getHp()) * 100.0f / full : 0);
}

DefInfoPanel::~DefInfoPanel() { ResourceManager::getInstance()->releaseResources(this); }
