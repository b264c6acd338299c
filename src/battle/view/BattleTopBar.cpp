/*
 * Builds the top bar for the current stage mode and refreshes it from the battle model each frame.
 * init() creates the menu first, then the widgets of the mode, then places them; widgets of other
 * modes stay null, and the later code tests for that. update() looks the battle up again each
 * time, passes its time, coins, score or wave to the widgets, and keeps the last boss life, coin
 * and wave values to skip needless rewrites. The buttons don't hold the battle layer but ask the
 * running scene for it, so they do nothing to a battle that is gone.
 */
#include "battle/view/BattleTopBar.h"

#include <algorithm>
#include <cstdio>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/NumberLabel.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleData.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/MissionBossRush.h"
#include "battle/model/MissionSurvive.h"
#include "battle/view/BattleLayer.h"
#include "battle/view/BattleScene.h"
#include "battle/view/BattleUiLink.h"
#include "battle/view/SkillViewKit.h"
#include "battle/view/ViewSprites.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"

namespace {

constexpr int kCoin = 101;

// The result can be null when the index has no battle, so each caller tests it before use.
BattleModel* battleOf(int index) { return BattleModelMgr::getInstance()->getBattle(index); }

}  // namespace

// ---- NumberShowNode

NumberShowNode* NumberShowNode::create(const std::string& title) {
    return engine::createAutoreleased<NumberShowNode>(title);
}

// Releases under the same pointer that init() passes to skill_view::picture.
NumberShowNode::~NumberShowNode() { ResourceManager::getInstance()->releaseResources(this); }

bool NumberShowNode::init() {
    if (!Node::init()) return false;
    background_ = skill_view::picture(this, TexturesConst::COMMON_CURRENCY_BG);
    setContentSize(background_->getContentSize());
    addChild(background_);
    title_ = LabelManager::createLabel(titleText_, 1, 30, 0xFFFFFF, false);
    number_ = LabelManager::createNumberLabel(0, 30, 0xFDB239, "%d", 0);
    if (!title_ || !number_) return false;
    number_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, 1), 0);
    number_->setAnchorPoint({0, 0});
    background_->addChild(title_, 1);
    background_->addChild(number_, 1);
    layout();
    return true;
}

void NumberShowNode::setNum(int value) { number_->setNumber(value); }

// Writes ready-made text past the "%d" format of the label, which a countdown such as 12"345 could
// not be shown with.
void NumberShowNode::setValue(const std::string& text) { number_->setString(text); }

void NumberShowNode::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentLeft(title_, 50, -3);
    // The number is placed relative to the title, so the title must have its position first.
    LayoutUtil::layout(number_, 0, 0, title_, 1, 0, false, 15, 3);
}

// ---- BossBloodBar

BossBloodBar* BossBloodBar::create(int battleIndex) { return engine::createAutoreleased<BossBloodBar>(battleIndex); }

BossBloodBar::~BossBloodBar() { ResourceManager::getInstance()->releaseResources(this); }

bool BossBloodBar::init() {
    if (!Node::init()) return false;
    background_ = skill_view::picture(this, TexturesConst::BOSS_BLOOD_BG);
    setContentSize(background_->getContentSize());
    addChild(background_);
    timer_ = engine::ProgressTimer::create(skill_view::picture(this, TexturesConst::BOSS_BLOOD));
    if (!timer_) return false;
    timer_->setType(engine::ProgressTimer::Type::Bar);
    // The bar changes in width only, and the midpoint at x = 1 pins its right end: losing life
    // moves the left edge to the right. The edge cursor in updateStatus() relies on this
    // direction.
    timer_->setBarChangeRate({1, 0});
    timer_->setMidpoint({1, 0});
    timer_->setPercentage(100);
    background_->addChild(timer_);
    cursor_ = skill_view::picture(this, TexturesConst::BOSS_BLOOD_CURSOR);
    cursor_->setName("boss_bar_edge");
    // The cursor and the label are children of the timer, above its fill, so their positions are
    // in the timer's own coordinates.
    timer_->addChild(cursor_, 1);
    label_ = LabelManager::createLabel(std::string(), 0, 28, engine::Color3B(255, 255, 236), false);
    if (!label_) return false;
    label_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2), 0);
    timer_->addChild(label_, 2);
    layout();
    return true;
}

void BossBloodBar::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentLeftTop(timer_, 30, -25);
    LayoutUtil::layoutParentLeft(cursor_);
    LayoutUtil::layoutParentCenter(label_);
}

void BossBloodBar::updateStatus() {
    // Looked up each frame: the bar never keeps a model that its battle may drop.
    BattleModel* battle = battleOf(battleIndex_);
    const BossBloodModel* model = battle ? battle->getBossBloodModel() : nullptr;
    // Unchanged life leaves the text and the bar as they are, which saves building the string each
    // frame.
    if (!model || model->getHp() == lastHp_) return;
    const int hp = model->getHp(), full = model->getFullHp();
    // A full life of 0 gives an empty bar instead of a division by zero.
    const float x = full > 0 ? static_cast<float>(hp) / static_cast<float>(full) : 0.0f;
    timer_->setPercentage(100 * x);
    char text[64];
    // With 250 of 1000 left, a boss rush shows "25.0%" and the other modes show "250/1000".
    if (BattleModelMgr::getInstance()->getStageMode() == StageMode::BOSS_RUSH)
        std::snprintf(text, sizeof text, "%.1lf%%", static_cast<double>(x * 100));
    else
        std::snprintf(text, sizeof text, "%d/%d", hp, full);
    label_->setString(text);
    lastHp_ = hp;
    const engine::Size size = timer_->getContentSize();
    // The fill is pinned at the right, so its moving edge lies at 1 - x of the width: with a
    // quarter of the life left the cursor stands at three quarters. A full or an empty bar has no
    // edge inside it, so the cursor is hidden.
    cursor_->setPosition((1 - x) * size.width, 0.5f * size.height);
    cursor_->setVisible(x > 0 && x < 1);
}

// ---- BattleTopBar

BattleTopBar* BattleTopBar::create(int battleIndex) { return engine::createAutoreleased<BattleTopBar>(battleIndex); }

BattleTopBar::~BattleTopBar() { ResourceManager::getInstance()->releaseResources(this); }

bool BattleTopBar::init() {
    if (!Node::init()) return false;
    const float width = engine::Director::getInstance()->getWinSize().width;
    background_ = view_sprites::scale9(TexturesConst::GAME_TOP, 256, 114, 192, 8, 8, 48);
    if (!background_) return false;
    background_->setPreferredSize({width, 114});
    background_->setVisible(false);
    setContentSize({width, 114});
    addChild(background_);
    pauseButton_ = HighlightButton::create(TexturesConst::GAME_BTN_PAUSE, [this](engine::Ref*) { onPauseCallback(); });
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    menu_->setContentSize(getContentSize());
    if (pauseButton_) menu_->addChild(pauseButton_);
    addChild(menu_, 1);
    // Needs the menu, which takes the championship buttons, and must come before layout(), which
    // places only the widgets that exist by then.
    initModeData();
    layout();
    return true;
}

// Reads the stage mode once and creates its widgets. Championship returns early, so it has neither
// boss bar nor progress strip; the other modes get both, with the boss bar hidden until
// onBossTime().
void BattleTopBar::initModeData() {
    mode_ = BattleModelMgr::getInstance()->getStageMode();
    StringManager* strings = StringManager::getInstance();
    if (mode_ == StageMode::CAMPAIGN || mode_ == StageMode::CHAMPIONSHIP) {
        if (BattleUiLink* link = BattleUiLink::get()) coins_ = link->createCoinCounter(kCoin);
        if (coins_) addChild(coins_);
    }
    if (mode_ == StageMode::CHAMPIONSHIP) {
        hideButton_ =
            HighlightButton::create(TexturesConst::VIRTUAL_OFF, [this](engine::Ref*) { onHideVirtualFrame(); });
        showButton_ =
            HighlightButton::create(TexturesConst::VIRTUAL_ON, [this](engine::Ref*) { onRestoreVirtualFrame(); });
        if (hideButton_) menu_->addChild(hideButton_);
        if (showButton_) {
            menu_->addChild(showButton_);
            // The opponent view is taken as visible at the start, so only the hide button is
            // offered; the two buttons then swap on each tap.
            showButton_->setVisible(false);
        }
        battleTime_ = skill_view::picture(this, TexturesConst::CLOCK);
        engine::Sprite* holder = skill_view::picture(this, TexturesConst::COMMON_CURRENCY_BG);
        holder->addChild(battleTime_);
        LayoutUtil::layoutParentLeft(battleTime_, 25, 0);
        battleTimeLabel_ = LabelManager::createLabel(std::string("00:00"), 0, 30, 0xFDB239, false);
        if (battleTimeLabel_) {
            battleTimeLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
            battleTimeLabel_->setAnchorPoint({0.5f, 0});
            holder->addChild(battleTimeLabel_);
            LayoutUtil::layoutRight(battleTimeLabel_, battleTime_, 25, 0);
        }
        // From here the member means the background that holds the clock and its label, so
        // layout() moves them together. Until this point it was the clock picture, which the label
        // needed for its own placement.
        battleTime_ = holder;
        addChild(holder);
        return;
    }
    if (mode_ == StageMode::SURVIVAL) {
        if ((score_ = NumberShowNode::create(strings->getString(TextDefine::SCORE)))) {
            score_->setNum(0);
            addChild(score_);
        }
    } else if (mode_ == StageMode::BOSS_RUSH) {
        if ((wave_ = NumberShowNode::create(strings->getString(TextDefine::WAVE)))) addChild(wave_);
        if ((time_ = NumberShowNode::create(strings->getString(TextDefine::TIME)))) addChild(time_);
    }
    if ((bossBar_ = BossBloodBar::create(battleIndex_))) {
        bossBar_->setVisible(false);
        addChild(bossBar_);
    }
    progress_ = skill_view::picture(this, TexturesConst::GAME_PROGRESS);
    cursor_ = skill_view::picture(this, TexturesConst::GAME_PROGRESS_CUSOR);
    progress_->addChild(cursor_);
    addChild(progress_);
    setPercent(0);
}

void BattleTopBar::layout() {
    LayoutUtil::layoutParentCenter(background_);
    if (pauseButton_) LayoutUtil::layoutParentLeftTop(pauseButton_);
    // The boss bar also stands for the progress strip here, because initModeData() creates the
    // strip just after it. Both take the same corner, since one replaces the other.
    if (bossBar_) {
        LayoutUtil::layoutParentRightTop(bossBar_, -10, 0);
        LayoutUtil::layoutParentRightTop(progress_, -10, 0);
    }
    if (score_) LayoutUtil::layoutParentLeftTop(score_, 300, -20);
    if (wave_) LayoutUtil::layoutParentLeftTop(wave_, 240, -20);
    if (time_) LayoutUtil::layoutParentLeftTop(time_, 450, -20);
    if (coins_) LayoutUtil::layoutParentLeftTop(coins_, 240, -20);
    if (showButton_) LayoutUtil::layoutParentRightTop(showButton_);
    if (hideButton_) LayoutUtil::layoutParentRightTop(hideButton_);
    if (battleTime_) LayoutUtil::layoutParentLeftTop(battleTime_, 450, -20);
}

void BattleTopBar::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Swaps the progress strip for the boss bar. Nothing in this class swaps them back, and in a
// championship the call does nothing.
void BattleTopBar::onBossTime() {
    if (!bossBar_) return;
    if (progress_) progress_->setVisible(false);
    bossBar_->setVisible(true);
}

// Takes the share of the stage that has passed, from 0 to 1; values outside are clamped, so a
// battle that runs past its length leaves the cursor at the end.
void BattleTopBar::setPercent(float percent) {
    if (!bossBar_ || !progress_) return;
    const float p = std::clamp(percent, 0.0f, 1.0f);
    const engine::Size size = progress_->getContentSize();
    // The cursor travels from right to left and stays 18 from either end. On a strip 336 wide, 0
    // puts it at 318, 0.25 at 243 and 1 at 18.
    cursor_->setPosition((size.width - 36) * (1 - p) + 18, size.height / 2);
}

void BattleTopBar::onPauseCallback() {
    BattleLayer* layer = BattleScene::runningLayer();
    // Once the result is shown a pause is refused, the same rule the scene applies to the back
    // key.
    if (layer && !layer->isResultShowed()) layer->pauseGame(true);
}

// The buttons swap even when no opponent view is found, so exactly one of the two stays on offer.
void BattleTopBar::onHideVirtualFrame() {
    BattleLayer* layer = BattleScene::runningLayer();
    if (engine::Node* pip = layer ? layer->getVirtualNode() : nullptr) pip->setVisible(false);
    if (hideButton_) hideButton_->setVisible(false);
    if (showButton_) showButton_->setVisible(true);
}

void BattleTopBar::onRestoreVirtualFrame() {
    BattleLayer* layer = BattleScene::runningLayer();
    if (engine::Node* pip = layer ? layer->getVirtualNode() : nullptr) pip->setVisible(true);
    if (hideButton_) hideButton_->setVisible(true);
    if (showButton_) showButton_->setVisible(false);
}

void BattleTopBar::update(float) {
    BattleModel* battle = battleOf(battleIndex_);
    if (!battle) return;
    // A stage without a length keeps the cursor at the start instead of dividing by zero.
    if (battle->getStageTime() > 0) setPercent(battle->getBattleTime() * 1000 / battle->getStageTime());
    if (bossBar_) bossBar_->updateStatus();
    if (coins_) {
        const int coin = battle->getData()->getCoin();
        // Only a change of the coins earned in this battle refreshes the counter, which shows them
        // added to the stored amount. The last value starts at -1, so the first frame writes the
        // total even with 0 coins earned.
        if (coin != lastCoin_) {
            if (BattleUiLink* link = BattleUiLink::get())
                link->setCount(coins_, coin + GameDataMgr::getInst(0)->getMaterial(kCoin));
            lastCoin_ = coin;
        }
    }
    if (mode_ == StageMode::CHAMPIONSHIP && battleTimeLabel_)
        battleTimeLabel_->setString(
            MStringUtils::toTimeStringMinuteSecond(static_cast<int32_t>(battle->getBattleTime())));
    // A mission of another type fails the cast and leaves the score as it was.
    if (mode_ == StageMode::SURVIVAL && score_)
        if (auto* survive = dynamic_cast<MissionSurvive*>(battle->getMission())) score_->setNum(survive->getScore());
    if (mode_ == StageMode::BOSS_RUSH) updateBossRush();
}

void BattleTopBar::updateBossRush() {
    BattleModel* battle = battleOf(battleIndex_);
    auto* rush = battle ? dynamic_cast<MissionBossRush*>(battle->getMission()) : nullptr;
    if (!rush) return;
    if (time_) {
        // The remaining time is in milliseconds and is held at 0 once it runs out. 12045 becomes
        // 12"045, with the zeros kept by %03d.
        const int ms = std::max(0, rush->getDeadTime());
        char text[32];
        std::snprintf(text, sizeof text, "%d\"%03d", ms / 1000, ms % 1000);
        time_->setValue(text);
    }
    const int wave = rush->getWaveNum();
    // The countdown above runs each frame; everything below runs only when the wave number
    // changes.
    if (wave == lastWave_) return;
    if (wave > 0 && wave_) {
        NumberLabel* number = wave_->getLabel();
        // Centring the anchor makes the number shrink around its middle. As the anchor and the
        // text have changed, layout() must place it again before the animation from triple size
        // starts.
        number->setAnchorPoint({0.5f, 0.5f});
        number->setString(std::to_string(wave));
        wave_->layout();
        number->setScale(3.0f);
        number->runAction(engine::ScaleTo::create(0.5f, 1.0f));
    }
    // The "+5" needs a wave seen before and a new one above 1. Going from 0 to 1 shows none, 1 to
    // 2 does, and a bar that first sees wave 3 shows none, as the last wave is still -1.
    if (lastWave_ >= 0 && wave > 1 && time_) {
        if (LabelEx* bonus = LabelManager::createLabel(std::string("+5"), 0, 30, 0x66CC00, false)) {
            time_->addChild(bonus);
            LayoutUtil::layoutRight(bonus, time_->getLabel(), 30, 0);
            // Starts transparent and 10 lower, rises into place while fading in, waits, then rises
            // 10 more while fading out. After 0.9 seconds in all it removes itself, so no pointer
            // to it is kept.
            bonus->setOpacity(0);
            bonus->setPositionY(bonus->getPositionY() - 10);
            bonus->runAction(engine::Sequence::create(
                {engine::Spawn::create({engine::FadeIn::create(0.2f), engine::MoveBy::create(0.2f, {0, 10})}),
                 engine::DelayTime::create(0.5f),
                 engine::Spawn::create({engine::FadeOut::create(0.2f), engine::MoveBy::create(0.2f, {0, 10})}),
                 engine::RemoveSelf::create()}));
        }
    }
    lastWave_ = wave;
}
