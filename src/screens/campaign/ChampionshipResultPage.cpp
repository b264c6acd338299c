/*
 * Plays the end of a duel as a chain of numbered steps while a server answer is awaited beside it.
 * init() builds, fills, hides and places the nodes; onEnter() starts the fade, the request and the
 * timeout. Steps 0 to 4 follow one another unaided and end by setting showFinished_. The two
 * strands meet in showFinished_ and answered_: with both set, a tap either starts steps 5 to 8
 * after a committed result or leaves after a failed one. Step 8 sets continueArmed_, after which a
 * tap leaves.
 */
#include "screens/campaign/ChampionshipResultPage.h"

#include <string>

#include "base/CustomEventMgr.h"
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
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MissionPk.h"
#include "config/TextDefine.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/ChampionshipService.h"
#include "scenes/SceneManager.h"
#include "screens/home/HeadSprite.h"
#include "ui/ConnectionPopup.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"

namespace {

// onContinue() changes the scene only when the stage mode has this value.
constexpr int kDuelMode = 10;
// Setting and cancelling the timeout must use the same key, or an answered page would still time
// out.
constexpr const char* kTimeoutKey = "commit_timeout";
// The page shades the finished battle dark enough that its figures read over it.
constexpr uint8_t SHADE = 215;

// The cast drops the fraction: 75.9 seconds are shown as 75.
std::string secondsText(float seconds) { return MStringUtils::toTimeStringMinuteSecond(static_cast<int32_t>(seconds)); }

engine::ActionInterval* fadeIn(float duration) { return engine::FadeIn::create(duration); }

}  // namespace

ChampionshipResultPage* ChampionshipResultPage::create() {
    return engine::createAutoreleased<ChampionshipResultPage>();
}

ChampionshipResultPage::~ChampionshipResultPage() { ResourceManager::getInstance()->releaseResources(this); }

bool ChampionshipResultPage::init() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255), window.width, window.height)) return false;
    setIgnoreAnchorPointForPosition(false);
    setName("championship_result");
    ResourceManager* resources = ResourceManager::getInstance();
    // Both skeletons on the page are made from this one set of data and play different animations
    // of it.
    SpineData* overData = SpineDataCache::getInstance()->addSpineData(SpinesConst::CHAMPIONSHIP_OVER[1], 1.0f);
    overAnimation_ = SkeletonAnimationExt::create(overData);
    if (overAnimation_ != nullptr) addChild(overAnimation_);
    vsBadge_ = resources->createSprite(this, TexturesConst::CHAMPIONSHIP_RESULT_VS);
    if (vsBadge_ == nullptr) return false;
    addChild(vsBadge_, 1);
    // Side 0 is the local player on the left, side 1 the opponent on the right with the plate
    // mirrored. The same index is used in all the paired arrays.
    for (int side = 0; side < 2; ++side) {
        namePlates_[side] = resources->createSprite(this, TexturesConst::CHAMPIONSHIP_RESULT_NAME_BG);
        if (namePlates_[side] == nullptr) return false;
        namePlates_[side]->setFlippedX(side == 1);
        addChild(namePlates_[side]);
        nameLabels_[side] = LabelManager::createLabel("Name", 4, 30, 0xFFFFEC, false);
        if (nameLabels_[side] != nullptr) namePlates_[side]->addChild(nameLabels_[side]);
        headSprites_[side] = engine::createAutoreleased<HeadSprite>();
        if (headSprites_[side] != nullptr) namePlates_[side]->addChild(headSprites_[side]);
        timeLabels_[side] = LabelManager::createLabel("00:00", 0, 90, 0xFFFFFF, false);
        if (timeLabels_[side] != nullptr) addChild(timeLabels_[side]);
    }
    resultPlate_ = resources->createSprite(this, TexturesConst::TUTORIAL_NAME_BG);
    if (resultPlate_ == nullptr) return false;
    resultPlate_->setScale(2.0f);
    addChild(resultPlate_);
    resultLabel_ = LabelManager::createLabel(std::string(), 0, 50, 0xFFFFFF, false);
    if (resultLabel_ != nullptr) resultPlate_->addChild(resultLabel_);
    continueLabel_ = LabelManager::createLabel(TextDefine::Touch_screen_to_continue, 0, 35, 0xFDB239, false);
    if (continueLabel_ != nullptr) addChild(continueLabel_);
    clearAnimation_ = SkeletonAnimationExt::create(overData);
    if (clearAnimation_ != nullptr) {
        clearAnimation_->setScale(1.5f);
        addChild(clearAnimation_);
    }
    cupIcon_ = resources->createSprite(this, TexturesConst::CUP_ICON);
    if (cupIcon_ != nullptr) addChild(cupIcon_, 1);
    cupLabel_ = LabelManager::createLabel(std::string(), 0, 50, 0xFFFFEC, false);
    if (cupLabel_ != nullptr) {
        cupLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
        addChild(cupLabel_, 1);
    }
    // Set before layout(), because the cup label is placed against the icon's edge. Step 6 grows
    // the icon back to this same scale.
    if (cupIcon_ != nullptr) cupIcon_->setScale(1.5f);
    // Runs before the loop below so that the reward cells it adds are hidden too, and before
    // layout(), which measures the cup text and the cells.
    updateData();
    for (engine::Node* child : getChildren()) {
        child->setOpacity(0);
        // Lets the names and heads inside the plates fade together with their plate, as the steps
        // animate just the plate.
        UIHelper::setCascadeOpacityEnabled(child);
    }
    layout();
    return true;
}

// Copies the battle's outcome into the widgets. Reward cells are appended and not replaced, so
// this is meant to run once, from init(). Missing battles are tolerated: without an opponent or a
// replay the right side keeps the texts it was created with.
void ChampionshipResultPage::updateData() {
    BattleModelMgr* battles = BattleModelMgr::getInstance();
    BattleModel* local = battles->getBattle(0);
    BattleModel* opponent = battles->getBattle(1);
    if (nameLabels_[0] != nullptr) nameLabels_[0]->setString(GameDataMgr::getInst(0)->getPlayerName());
    if (headSprites_[0] != nullptr) headSprites_[0]->loadData(saverOf<AccountSaver>()->getAnonymousIcon());
    if (timeLabels_[0] != nullptr && local != nullptr) timeLabels_[0]->setString(secondsText(local->getBattleTime()));
    if (opponent != nullptr && opponent->getReplay() != nullptr) {
        if (nameLabels_[1] != nullptr) nameLabels_[1]->setString(opponent->getReplay()->getName());
        if (headSprites_[1] != nullptr) headSprites_[1]->loadData(opponent->getReplay()->getHeadId());
    }
    if (timeLabels_[1] != nullptr) {
        // An opponent whose battle is still running has no final time, so question marks stand in
        // for it.
        const bool finished = opponent != nullptr && opponent->isFinished();
        timeLabels_[1]->setString(finished ? secondsText(opponent->getBattleTime()) : "??:??");
    }
    // A missing local battle counts as a loss.
    won_ = local != nullptr && local->isWin();
    if (resultLabel_ != nullptr) {
        resultLabel_->setString(
            StringManager::getInstance()->getString(won_ ? TextDefine::YOU_WIN : TextDefine::YOU_LOSE));
        resultLabel_->setColor(won_ ? engine::Color3B(255, 241, 146) : engine::Color3B(207, 89, 80));
    }
    // White leaves the plate's own colours unchanged; the red tint marks a loss.
    resultPlate_->setColor(won_ ? engine::Color3B(255, 255, 255) : engine::Color3B(158, 26, 28));
    MissionBase* mission = local != nullptr ? local->getMission() : nullptr;
    if (mission != nullptr) {
        for (const auto& [itemId, count] : mission->getRewardItems()) {
            auto* cell = engine::createAutoreleased<CommonItem>();
            if (cell == nullptr) continue;
            cell->loadData(itemId, count, -1);
            cell->setScale(0.6f);
            cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            addChild(cell);
            rewardItems_.emplace_back(cell);
        }
    }
    // The cast gives null for a null mission as well as for another kind, and the cup text then
    // stays empty. The plus sign is added by hand: 12 gives "+12", 0 gives "+0" and -8 gives "-8".
    if (const auto* duel = dynamic_cast<const MissionPk*>(mission); duel != nullptr && cupLabel_ != nullptr) {
        const int offset = duel->getCupOffset();
        cupLabel_->setString(offset >= 0 ? "+" + std::to_string(offset) : std::to_string(offset));
    }
}

// Works outward from fixed points: the badge and plates are placed against the page first, then
// the nodes that hang from them. A node must be placed before another is laid out against it, as
// with each head and its name.
void ChampionshipResultPage::layout() {
    LayoutUtil::layoutParentCenter(vsBadge_, 0, 120);
    LayoutUtil::layoutParentLeft(namePlates_[0], 0, 120);
    LayoutUtil::layoutParentRight(namePlates_[1], 0, 120);
    for (int side = 0; side < 2; ++side) {
        if (headSprites_[side] != nullptr) {
            if (side == 0) {
                LayoutUtil::layoutParentLeft(headSprites_[side], 160, 10);
                if (nameLabels_[side] != nullptr) LayoutUtil::layoutRight(nameLabels_[side], headSprites_[side], 20, 0);
            } else {
                LayoutUtil::layoutParentRight(headSprites_[side], -160, 10);
                if (nameLabels_[side] != nullptr) LayoutUtil::layoutLeft(nameLabels_[side], headSprites_[side], -20, 0);
            }
        }
        if (timeLabels_[side] != nullptr) LayoutUtil::layoutBottom(timeLabels_[side], namePlates_[side]);
    }
    if (continueLabel_ != nullptr) LayoutUtil::layoutParentBottom(continueLabel_, 0, 30);
    if (overAnimation_ != nullptr) LayoutUtil::layoutTop(overAnimation_, vsBadge_, 0, 75);
    LayoutUtil::layoutBottom(resultPlate_, vsBadge_, 0, -20);
    if (resultLabel_ != nullptr) LayoutUtil::layoutParentCenter(resultLabel_, 0, 5);
    if (clearAnimation_ != nullptr) LayoutUtil::layoutCenter(clearAnimation_, resultPlate_, 0, 5);
    if (cupIcon_ != nullptr) {
        const float labelWidth = cupLabel_ != nullptr ? cupLabel_->getBoundingBox().size.width : 0;
        // Moves the icon left by half the text width plus 10 so that icon and text sit about the
        // middle together: a text 100 wide gives -60.
        LayoutUtil::layout(cupIcon_, 0.5f, 1, resultPlate_, 0.5f, 1, false, -(labelWidth / 2) - 10, -80);
        if (cupLabel_ != nullptr) LayoutUtil::layoutRight(cupLabel_, cupIcon_, 20, 0);
    }
    if (!rewardItems_.empty()) {
        const float w = rewardItems_.front()->getBoundingBox().size.width;
        const float n = static_cast<float>(rewardItems_.size());
        for (size_t i = 0; i < rewardItems_.size(); ++i) {
            // Centres the row with gaps of 2, taking the first cell's width for all. With w = 60
            // and three cells the offsets are -62, 0 and 62.
            const float dx = (w + 2) * static_cast<float>(i) - (w + 2) * (n - 1) / 2;
            LayoutUtil::layoutBottom(rewardItems_[i].get(), resultPlate_, dx, 40);
        }
    }
}

void ChampionshipResultPage::onEnter() {
    engine::LayerColor::onEnter();
    initEvents();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::CHAMPIONSHIP_CommitCup, [this](engine::EventCustom* event) { onCommitCup(event); }, this);
}

void ChampionshipResultPage::onExit() {
    // The handler captures this page, so it must not stay registered once the page has left the
    // stage.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    unschedule(kTimeoutKey);
    engine::LayerColor::onExit();
}

void ChampionshipResultPage::initEvents() {
    // The listener is kept over a later entry and not created twice. If registering fails it is
    // dropped, so the next entry tries again.
    if (!listener_) {
        listener_ = engine::EventListenerTouchOneByOne::create();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
        if (!engine::EventDispatcher::getInstance().addNodeListener(listener_, this)) listener_.reset();
    }
    if (lastStep_ >= 0) return;  // entered again: the show and the request run once
    // init() made the layer opaque, so it is cleared here to let the battle show through before
    // the shade fades in. Step 0 waits for the end of that second.
    setOpacity(0);
    runAction(engine::Sequence::create(
        {engine::FadeTo::create(1.0f, SHADE), engine::CallFunc::create([this] { stepAction(0); })}));
    if (!answered_) scheduleOnce([this](float) { onCommitTimeout(); }, COMMIT_TIMEOUT, kTimeoutKey);
    ChampionshipService::getInst()->requestSeasonInfo();
}

// Plays an animation once and then goes on to nextStep; a negative nextStep means that nothing
// follows. A null skeleton or an animation that cannot be set must not stall the chain, so the
// next step then runs at once, inside this call.
void ChampionshipResultPage::playSkeleton(SkeletonAnimationExt* skeleton, const char* animation, int nextStep) {
    engine::TrackEntry* entry = skeleton != nullptr ? skeleton->setAnimation(0, animation, false) : nullptr;
    if (entry == nullptr) {
        // Without the animation the show goes straight on.
        if (nextStep >= 0) stepAction(nextStep);
        return;
    }
    // init() hid the skeleton along with the other children.
    skeleton->setOpacity(255);
    if (nextStep >= 0)
        skeleton->setTrackCompleteListener(entry, [this, nextStep](engine::TrackEntry*) {
            // The step is run as an action of the page and not straight from the skeleton's
            // completion callback.
            runAction(engine::CallFunc::create([this, nextStep] { stepAction(nextStep); }));
        });
}

void ChampionshipResultPage::stepAction(int step) {
    // Each step runs at most once and the order only goes forward: after step 4, a repeated call
    // for step 3 does nothing.
    if (step <= lastStep_) return;
    // Stored before the switch because a step can call the next one from inside itself, as step 0
    // does when its animation is missing.
    lastStep_ = step;
    using engine::CallFunc;
    using engine::DelayTime;
    using engine::ScaleTo;
    using engine::Sequence;
    using engine::Spawn;
    switch (step) {
        case 0:
            playSkeleton(overAnimation_, "jiesuan_play", 1);
            break;
        case 1:
            vsBadge_->setScale(3.0f);
            vsBadge_->runAction(Sequence::create({Spawn::create({ScaleTo::create(0.3f, 1.0f), fadeIn(0.3f)}),
                                                  CallFunc::create([this] { stepAction(2); })}));
            break;
        case 2:
            for (int side = 0; side < 2; ++side) {
                const float shift = side == 0 ? 200.0f : -200.0f;
                engine::Sprite* plate = namePlates_[side];
                // Starts the plate 200 nearer the middle, then slides it back out to its laid-out
                // place: a left plate at x = 100 jumps to 300 and returns to 100.
                plate->setPosition(plate->getPosition() + engine::Vec2(shift, 0));
                auto* move = engine::Ease::create(engine::MoveBy::create(0.2f, engine::Vec2(-shift, 0)),
                                                  engine::EaseCurve::QuadraticOut);
                if (side == 0) {
                    plate->runAction(Spawn::create({move, fadeIn(0.2f)}));
                } else {
                    // Both plates move for the same 0.2 seconds, so one of them is enough to start
                    // step 3.
                    plate->runAction(Sequence::create(
                        {Spawn::create({move, fadeIn(0.2f)}), CallFunc::create([this] { stepAction(3); })}));
                }
            }
            break;
        case 3:
            for (LabelEx* label : timeLabels_) {
                if (label == nullptr) continue;
                label->setScaleY(0);
                // Can be made opaque at once, since a height scale of 0 still hides the label
                // until it unfolds.
                label->setOpacity(255);
                label->runAction(ScaleTo::create(0.2f, 1.0f, 1.0f));
            }
            runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([this] { stepAction(4); })}));
            break;
        case 4:
            // The flag is set 0.5 seconds into this step. Until then a tap has no effect, even if
            // the answer is already in.
            resultPlate_->runAction(Sequence::create({fadeIn(0.2f), DelayTime::create(0.3f), CallFunc::create([this] {
                                                          showFinished_ = true;
                                                          onShowFinished();
                                                      })}));
            // Plays beside the plate's fade; -1 keeps it from driving the chain, which pauses here
            // until a tap.
            if (won_) playSkeleton(clearAnimation_, "tongguan_play", -1);
            break;
        case 5:
            if (clearAnimation_ != nullptr) clearAnimation_->runAction(engine::FadeOut::create(0.2f));
            if (resultLabel_ != nullptr) {
                // The cup change takes the place of the result text, so step 6 waits until that
                // text has faded.
                resultLabel_->runAction(
                    Sequence::create({engine::FadeOut::create(0.2f), CallFunc::create([this] { stepAction(6); })}));
            } else {
                stepAction(6);
            }
            break;
        case 6:
            if (cupLabel_ != nullptr) {
                cupLabel_->setScale(1, 0);
                cupLabel_->runAction(Spawn::create({ScaleTo::create(0.2f, 1.0f), fadeIn(0.2f)}));
            }
            // Shrinks the plate from the scale of 2 set in init().
            resultPlate_->runAction(ScaleTo::create(0.2f, 1.0f));
            if (cupIcon_ != nullptr) {
                cupIcon_->setScale(1, 0);
                // The icon's action carries the chain on to step 7; without an icon that step
                // starts at once.
                cupIcon_->runAction(Sequence::create({Spawn::create({ScaleTo::create(0.2f, 1.5f), fadeIn(0.2f)}),
                                                      CallFunc::create([this] { stepAction(7); })}));
            } else {
                stepAction(7);
            }
            break;
        case 7:
            for (size_t i = 0; i < rewardItems_.size(); ++i) {
                CommonItem* cell = rewardItems_[i].get();
                // Remembers the laid-out scale as the target: a cell at 0.6 starts at 0.3 and
                // grows back to 0.6, slightly overshooting on the way.
                const float scale = cell->getScale();
                cell->setScale(scale / 2);
                cell->setVisible(false);
                cell->runAction(Sequence::create(
                    {DelayTime::create(0.2f * static_cast<float>(i)), CallFunc::create([cell] {
                         // The capture is a plain pointer; rewardItems_ holds a reference that
                         // keeps the cell alive meanwhile.
                         cell->setVisible(true);
                         SoundManager::getInstance()->playEffect(SoundsConst::ITEM_SHOW);
                     }),
                     Spawn::create({engine::Ease::create(ScaleTo::create(0.2f, scale), engine::EaseCurve::BackOut),
                                    fadeIn(0.2f)})}));
            }
            // Ends together with the last cell: three cells start at 0, 0.2 and 0.4 seconds and
            // step 8 follows at 0.6. With no rewards the delay is 0.
            runAction(Sequence::create({DelayTime::create(0.2f * static_cast<float>(rewardItems_.size())),
                                        CallFunc::create([this] { stepAction(8); })}));
            break;
        case 8:
            runAction(
                Sequence::create({DelayTime::create(0.3f), CallFunc::create([this] {
                                      if (continueLabel_ != nullptr)
                                          continueLabel_->runAction(engine::RepeatForever::create(Sequence::create(
                                              {engine::FadeTo::create(0.6f, 255), engine::FadeTo::create(0.6f, 0)})));
                                      // Set only after the pause, so a tap during the reward steps
                                      // cannot leave the page early.
                                      continueArmed_ = true;
                                  })}));
            break;
        default:
            break;
    }
}

// Turns the event into one of the page's codes: no data gives CODE_NO_DATA, otherwise the
// service's error code decides between refused and committed. It moves no step itself;
// onShowFinished() and onTouchBegan() read the result. commitCode_ starts as CODE_COMMITTED, so it
// means nothing until answered_ is set.
void ChampionshipResultPage::onCommitCup(engine::EventCustom* event) {
    const bool hasData = event != nullptr && event->getUserData() != nullptr;
    commitCode_ = hasData ? (ChampionshipService::getInst()->getCommitCupErrorCode() ? CODE_REFUSED : CODE_COMMITTED)
                          : CODE_NO_DATA;
    answered_ = true;
    unschedule(kTimeoutKey);
}

void ChampionshipResultPage::onCommitTimeout() {
    if (answered_) return;
    answered_ = true;
    commitCode_ = CODE_NETWORK_ERROR;
    // A late answer must not overwrite the timeout's code once the player has been told of a
    // network error.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    if (!showFinished_) return;  // the end of the show offers to leave
    // The popup may already be closing or off the stage, so it is closed only while it is still
    // up.
    if (waitingPopup_ && !waitingPopup_->isClosing() && waitingPopup_->getParent() != nullptr) waitingPopup_->onClose();
    waitingPopup_ = nullptr;
    openMessageBox();
}

void ChampionshipResultPage::openMessageBox() {
    // Clearing bit 2 lets codes 1 and 3 count as refused. Of the page's own codes, 1 stays 1,
    // while 99 becomes 97 and 999 becomes 997, so those two give the network text.
    const int text = (commitCode_ & ~2) == CODE_REFUSED ? TextDefine::ILLEGLE_RESULT : TextDefine::Network_error;
    auto leave = [this](GameMessageBox*) { onContinue(); };
    GameMessageBox* box =
        GameMessageBox::create(StringManager::getInstance()->getString(text), GameMessageBox::OK_ONLY, leave, leave);
    if (box != nullptr) {
        if (box->getOkButton() != nullptr) box->getOkButton()->setName("ok");
        PopupMgr::getInstance()->addPopup(box, false);
    }
}

// Picks what follows the first half of the show: a waiting popup while no answer is in, a message
// box after a failed commit, or nothing after a good one, where the next tap goes on.
void ChampionshipResultPage::onShowFinished() {
    if (!answered_) {
        ConnectionPopup* popup = ConnectionPopup::create(EventDef::CHAMPIONSHIP_CommitCup, TextDefine::Connecting, 200);
        if (popup == nullptr) return;
        ConnectionPopup* raw = popup;
        // Captures a plain pointer because a counted one, stored in the popup's own callback,
        // would keep the popup alive through itself.
        popup->setResponseCallback([raw](bool success) {
            if (success) raw->onClose();
        });
        waitingPopup_ = popup;
        PopupMgr::getInstance()->addPopup(popup, false);
        return;
    }
    if (commitCode_ != CODE_COMMITTED) openMessageBox();
}

bool ChampionshipResultPage::onTouchBegan(engine::Touch*) {
    if (showFinished_ && answered_) {
        if (commitCode_ != CODE_COMMITTED) {
            onContinue();
        } else {
            stepAction(5);
            // Keeps later taps out of this branch while steps 5 to 8 are running.
            showFinished_ = false;
        }
    }
    // The tap that starts step 5 cannot also leave, because step 8 sets this flag after a delay of
    // at least 0.3 seconds.
    if (continueArmed_) onContinue();
    // Claims every touch, including those that do nothing here; with swallowing on, they do not
    // pass to listeners behind the page.
    return true;
}

void ChampionshipResultPage::onContinue() {
    if (BattleModelMgr::getInstance()->getStageMode() == kDuelMode)
        SceneManager::getInstance()->goScene(SceneManager::CHAMPIONSHIP, true);
}
