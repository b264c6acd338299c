/*
 * Plays the end of a battle as a timed sequence: the win or loss animation, then lines, titles,
 * counting values and reward cells, and at last a prompt to tap. stepAction moves from stage to
 * stage by scheduling itself, while update does the counting alongside it. Targets and rewards are
 * read once, in updateData, during init. Touches have no effect until the prompt arms the page,
 * and then a single tap changes the scene. For a battle index other than 0 only the dimmed
 * background and the animation are shown.
 */
#include "battle/view/BattleResultPage.h"

#include <algorithm>
#include <string>

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleData.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MissionBossRush.h"
#include "battle/model/MissionSurvive.h"
#include "battle/view/BattleUiLink.h"
#include "battle/view/SkillViewKit.h"
#include "battle/view/ViewSprites.h"
#include "config/TextDefine.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"

namespace {

constexpr int kPerRow = 5;

BattleModel* battleOf(int index) { return BattleModelMgr::getInstance()->getBattle(index); }

engine::FiniteTimeAction* call(std::function<void()> function) { return engine::CallFunc::create(std::move(function)); }

}  // namespace

BattleResultPage* BattleResultPage::create(int battleIndex) {
    return engine::createAutoreleased<BattleResultPage>(battleIndex);
}

BattleResultPage::~BattleResultPage() { ResourceManager::getInstance()->releaseResources(this); }

bool BattleResultPage::init() {
    if (!Node::init()) return false;
    setName("result_page");
    initBackground();
    initLabels();
    // initLabels returns at the first label it cannot make and creates the prompt last, so a
    // prompt proves that all titles and values exist. The later steps use them without tests.
    if (!prompt_) return false;
    initItems();
    initButtons();
    initActions();
    layout();
    updateData();
    return true;
}

void BattleResultPage::initBackground() {
    setContentSize(engine::Director::getInstance()->getWinSize());
    dim_ = view_sprites::dimLayer();
    addChild(dim_);
    for (engine::Sprite*& line : lines_) {
        line = skill_view::picture(this, TexturesConst::UPGRADE_SPIT_LINE);
        // Stretches the line to 474 units whatever the picture's width, so a picture 237 wide gets
        // 2. stepAction later reads this scale as the end of its animation.
        if (line->getContentSize().width > 0) line->setScaleX(474 / line->getContentSize().width);
        line->setOpacity(0);
        addChild(line);
    }
    if (SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::UI_GAMEOVER[1], 1.0f))
        skeleton_ = SkeletonAnimationExt::create(data);
    if (skeleton_) {
        // Stays hidden until startEnterAction has chosen the win or loss animation.
        skeleton_->setVisible(false);
        addChild(skeleton_);
    }
}

void BattleResultPage::initLabels() {
    const int titleIds[3] = {TextDefine::Kills, TextDefine::Life, TextDefine::Rewards};
    for (int i = 0; i < 3; ++i) {
        titles_[i] = LabelManager::createLabel(titleIds[i], 0, 30, 0xFDB239, false);
        if (!titles_[i]) return;
        titles_[i]->setOpacity(0);
        addChild(titles_[i]);
    }
    // These texts are never seen: the values stay hidden until countStep has written a number into
    // them.
    const char* placeholders[2] = {"145", "99%"};
    for (int i = 0; i < 2; ++i) {
        values_[i] = LabelManager::createLabel(std::string(placeholders[i]), 0, 30, 0xFFFFEC, false);
        if (!values_[i]) return;
        values_[i]->setVisible(false);
        // Anchored at the right edge, so a number that gains digits while counting grows to the
        // left and stays aligned with the end of its line.
        values_[i]->setAnchorPoint({1, 0.5f});
        addChild(values_[i]);
    }
    prompt_ = LabelManager::createLabel(TextDefine::Touch_screen_to_continue, 0, 35, 0xFDB239, false);
    if (!prompt_) return;
    prompt_->setVisible(false);
    dim_->addChild(prompt_);
}

void BattleResultPage::initActions() {
    // Both actions are built here but run seconds later, so members hold them until then. One
    // blink takes 1.2 seconds, 0.6 out and 0.6 in.
    blinkAction_ = engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(0.6f, 0), engine::FadeTo::create(0.6f, 255)}));
    promptAction_ = engine::Sequence::create({engine::DelayTime::create(0.3f), call([this] {
                                                  // The page accepts its tap from the same moment the
                                                  // prompt becomes visible.
                                                  armed_ = true;
                                                  prompt_->setVisible(true);
                                                  prompt_->runAction(blinkAction_.get());
                                              })});
}

// Each item is placed relative to one placed before it: skeleton, lines, titles and values, cells.
// Changing the order would use stale positions. It runs in init and again from updateData, once
// the cells exist and a title may have changed.
void BattleResultPage::layout() {
    LayoutUtil::layoutParentCenter(dim_);
    if (skeleton_) LayoutUtil::layoutParentCenter(skeleton_, 0, 250);
    // Without a skeleton the first line hangs from the page's centre, and everything below follows
    // it.
    if (skeleton_)
        LayoutUtil::layoutBottom(lines_[0], skeleton_, 0, -155);
    else
        LayoutUtil::layoutParentCenter(lines_[0], 0, 95);
    LayoutUtil::layoutBottom(lines_[1], lines_[0], 0, -50);
    LayoutUtil::layout(titles_[0], 0, 0, lines_[0], 0, 1, false, 2, 0);
    LayoutUtil::layout(titles_[1], 0, 0, lines_[1], 0, 1, false, 2, 0);
    LayoutUtil::layout(titles_[2], 0, 1, lines_[1], 0, 0, false, 2, -10);
    LayoutUtil::layout(values_[0], 1, 0, lines_[0], 1, 1, false, -2, 0);
    LayoutUtil::layout(values_[1], 1, 0, lines_[1], 1, 1, false, -2, 0);
    // Above the battle's bottom bars, which stay on screen under the page.
    LayoutUtil::layoutParentBottom(prompt_, 0, 100);
    for (size_t i = 0; i < cells_.size(); ++i) {
        engine::Node* cell = cells_[i].get();
        // Cell 0 goes under the rewards title, cells 1 to 4 each to the right of the one before,
        // cell 5 under cell 0, cell 6 to the right of cell 5, and so on.
        if (i == 0)
            LayoutUtil::layout(cell, 0, 1, titles_[2], 0, 0, false, 0, -5);
        else if (i % kPerRow == 0)
            LayoutUtil::layoutBottom(cell, cells_[i - kPerRow].get(), 0, -2);
        else
            LayoutUtil::layoutRight(cell, cells_[i - 1].get(), 2, 0);
    }
}

void BattleResultPage::updateData() {
    // The opponent's page has no numbers, so lines and titles are hidden and no rewards are read.
    if (battleIndex_ != 0) {
        for (engine::Sprite* line : lines_) line->setVisible(false);
        for (LabelEx* title : titles_) title->setVisible(false);
        return;
    }
    BattleModel* battle = battleOf(battleIndex_);
    // A percent_ of 1 makes countStep add a percent sign; it is set for the campaign's castle life
    // alone, as scores are plain numbers.
    percent_[0] = percent_[1] = 0;
    target_[0] = battle ? battle->getData()->getKills() : 0;
    values_[0]->setString("0");
    target_[1] = 0;
    const int mode = BattleModelMgr::getInstance()->getStageMode();
    MissionBase* mission = battle ? battle->getMission() : nullptr;
    if (mode == StageMode::CAMPAIGN) {
        percent_[1] = 1;
        CastleModel* castle = battle ? battle->getCastle() : nullptr;
        // Integer arithmetic drops the fraction: 350 of 400 points gives 87. A full value of 0
        // leaves the target at 0 and avoids a division by zero.
        if (castle && castle->getFullHp() != 0) target_[1] = castle->getHp() * 100 / castle->getFullHp();
    } else if (mode == StageMode::SURVIVAL || mode == StageMode::BOSS_RUSH) {
        titles_[1]->setString(StringManager::getInstance()->getString(TextDefine::SCORE));
        if (mode == StageMode::SURVIVAL) {
            // The cast yields null for a missing mission or one of another type, and the score
            // then stays 0.
            if (auto* survive = dynamic_cast<MissionSurvive*>(mission)) target_[1] = survive->getScore();
        } else if (auto* rush = dynamic_cast<MissionBossRush*>(mission)) {
            target_[1] = rush->getScore();
        }
    }
    current_[0] = current_[1] = 0;
    BattleUiLink* link = BattleUiLink::get();
    if (mission && link) {
        for (const auto& [itemId, count] : mission->getRewardItems()) {
            engine::Node* cell = link->createItemCell(itemId, count);
            if (!cell) continue;
            addChild(cell);
            cells_.emplace_back(cell);
            cell->setScale(0.6f);
            // The cell starts fully transparent and is faded in later; cascading makes its
            // children follow that opacity.
            UIHelper::setCascadeOpacityEnabled(cell);
            cell->setOpacity(0);
            cell->setAnchorPoint({0.5f, 0.5f});
        }
    }
    layout();
}

void BattleResultPage::onEnter() {
    Node::onEnter();
    if (battleIndex_ == 0) {
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Always returns true, so this listener claims every touch on the page, even before the
        // page is armed; with swallowing on, the battle beneath does not react to them.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return onTouchBegan(); };
        engine::EventDispatcher::getInstance().addNodeListener(listener, this);
    }
    startEnterAction();
}

void BattleResultPage::onExit() {
    engine::EventDispatcher::getInstance().removeNodeListeners(this);
    CustomEventMgr::getInstance()->removeAllEvents(this);
    Node::onExit();
}

void BattleResultPage::startEnterAction() {
    // Without a skeleton there is no animation to wait for, so the stages begin at once; otherwise
    // they begin when the animation completes.
    if (!skeleton_) {
        step_ = 0;
        stepAction();
        return;
    }
    BattleModel* battle = battleOf(battleIndex_);
    const bool win = battle && battle->isWin();
    if (engine::TrackEntry* entry = skeleton_->setAnimation(0, win ? "shengli_play" : "shibai_play", false)) {
        skeleton_->setTrackCompleteListener(entry, [this](engine::TrackEntry*) {
            step_ = 0;
            stepAction();
        });
    }
    skeleton_->setVisible(true);
}

// Runs one stage and schedules the next: lines at 0 seconds, titles at 0.5, counting at 0.8, and
// the closing stage at 1.8. Each delay covers the animations of its stage, except that counting
// goes on by itself in update.
void BattleResultPage::stepAction() {
    if (battleIndex_ != 0) return;
    float next = 0;
    switch (step_) {
        case 0:
            for (int i = 0; i < 2; ++i) {
                // The scale set in initBackground has to be read before it is zeroed, because it
                // is the value the line springs back to.
                const float scaleX = lines_[i]->getScaleX();
                lines_[i]->setScaleX(0);
                lines_[i]->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(static_cast<float>(i) * 0.1f),
                     engine::Spawn::create(
                         {engine::Ease::create(engine::ScaleTo::create(0.2f, scaleX, 1.0f), engine::EaseCurve::BackOut),
                          engine::FadeIn::create(0.2f)})}));
            }
            next = 0.5f;
            break;
        case 1:
            for (int i = 0; i < 3; ++i) {
                // Moves the title 20 to the left so that the slide of 20 to the right ends exactly
                // at its place in the layout. The last title starts after 0.2 seconds and takes
                // 0.1, which fills the 0.3 of this stage.
                titles_[i]->setPositionX(titles_[i]->getPositionX() - 20);
                titles_[i]->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(static_cast<float>(i) * 0.1f),
                     engine::Spawn::create({engine::MoveBy::create(0.1f, {20, 0}), engine::FadeIn::create(0.1f)})}));
            }
            next = 0.3f;
            break;
        case 2:
            countingDone_ = false;
            countIndex_ = 0;
            scheduleUpdate();
            next = 1.0f;
            break;
        default:
            // One second here and 0.3 in the prompt action put the prompt 3.1 seconds after the
            // first stage. This stage returns without scheduling another, which ends the chain.
            runAction(engine::Sequence::create(
                {engine::DelayTime::create(1.0f), static_cast<engine::FiniteTimeAction*>(promptAction_.get())}));
            return;
    }
    ++step_;
    runAction(engine::Sequence::create({engine::DelayTime::create(next), call([this] { stepAction(); })}));
}

void BattleResultPage::update(float dt) {
    if (countingDone_) return;
    countStep(dt);
}

// Raises one value per frame, the first up to its target and then the second, and once both are
// done starts the rewards.
void BattleResultPage::countStep(float dt) {
    if (countIndex_ < 2) {
        const int i = countIndex_;
        const int t = target_[i], c = current_[i];
        // The step is three times the target per second, so a large number takes about a third of
        // a second whatever its size. For 145 at 0.016 seconds the step is 6.96, and the value
        // goes 0, 6, 12.
        float step = 3.0f * static_cast<float>(t) * dt;
        int value;
        if (t >= 1) {
            // At least 1 per frame, because the value is cut to a whole number: a target of 5
            // would otherwise step by 0.24 and never leave 0.
            step = std::max(step, 1.0f);
            value = std::min(t, static_cast<int>(static_cast<float>(c) + step));
        } else {
            // Handles targets of 0 and below by counting down. For 0 the step is -1, the maximum
            // with the target gives 0, and the value is finished in its first frame.
            step = std::min(step, -1.0f);
            value = std::max(t, static_cast<int>(static_cast<float>(c) + step));
        }
        current_[i] = value;
        values_[i]->setString(std::to_string(value) + (percent_[i] == 1 ? "%" : ""));
        values_[i]->setVisible(true);
        // Exact equality is reached because min and max stop the value at the target and do not
        // let it pass.
        if (value == t) ++countIndex_;
        return;
    }
    showRewards();
}

void BattleResultPage::showRewards() {
    for (size_t i = 0; i < cells_.size(); ++i) {
        engine::Node* cell = cells_[i].get();
        const float scale = cell->getScale();
        // Each cell starts at half its size and springs back: a cell at 0.6 is set to 0.3 and
        // grows to 0.6 again, 0.2 seconds after the one before it.
        cell->setScale(scale * 0.5f);
        cell->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(i) * 0.2f), call([cell] {
                 cell->setVisible(true);
                 SoundManager::getInstance()->playEffect(SoundsConst::ITEM_SHOW, false);
             }),
             engine::Spawn::create(
                 {engine::Ease::create(engine::ScaleTo::create(0.2f, scale), engine::EaseCurve::BackOut),
                  engine::FadeIn::create(0.2f)})}));
    }
    // The time until the last cell has finished: 3 cells need 0.4 seconds of delay plus 0.2 of
    // animation, 0.6 in all. The empty case is tested first, because size() - 1 is unsigned and
    // would wrap.
    const float wait = cells_.empty() ? 0 : static_cast<float>(cells_.size() - 1) * 0.2f + 0.2f;
    runAction(engine::Sequence::create({engine::DelayTime::create(wait), call([this] { countingDone_ = true; })}));
    // Moving the index past 2 and stopping the updates keeps the rewards from being started a
    // second time while countingDone_ is still false.
    countIndex_ = 3;
    unscheduleUpdate();
}

// Maps a stage mode to the scene that follows the page. The campaign is the one mode that reports
// false through recordBack, which may be null when the caller does not need it.
int BattleResultPage::sceneOfMode(int stageMode, bool* recordBack) {
    bool record = true;
    int scene = BattleUiLink::HOME_SCENE;
    switch (stageMode) {
        case StageMode::CAMPAIGN:
            scene = BattleUiLink::COMMAND_CENTRE_SCENE;
            record = false;
            break;
        case StageMode::SURVIVAL:
        case StageMode::BOSS_RUSH:
            scene = BattleUiLink::COMBAT_CENTRE_SCENE;
            break;
        case StageMode::CHAMPIONSHIP:
            scene = BattleUiLink::HOME_SCENE;
            break;
        default:
            scene = BattleUiLink::HOME_SCENE;
            break;  // an unknown mode must not strand the player on the page
    }
    if (recordBack) *recordBack = record;
    return scene;
}

bool BattleResultPage::onTouchBegan() {
    // The touch is still claimed before arming and after leaving, but has no effect.
    if (!armed_ || left_) return true;
    // One tap leaves; a second one before the scene switch does nothing.
    left_ = true;
    bool record = false;
    const int scene = sceneOfMode(BattleModelMgr::getInstance()->getStageMode(), &record);
    if (BattleUiLink* link = BattleUiLink::get()) link->goScene(scene, record);
    return true;
}
