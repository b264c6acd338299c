/*
 * Builds the scene graph of one battle and drives it from frame updates, touches and scene events.
 * init clears and fills the sprite registry of its battle index before laying things out; onEnter
 * starts frame updates and the controller, and onExit clears the registry and ends the controller.
 * Weapon sprites, bars, panels and result pages come from services that may be absent, so their
 * pointers can stay null and are tested before use. In championship mode the layer of battle 0
 * builds a second BattleLayer, for battle 1, inside its own interface.
 */
#include "battle/view/BattleLayer.h"

#include <string>

#include "base/CustomEventMgr.h"
#include "base/LayoutUtil.h"
#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/MissionBase.h"
#include "battle/view/BattleControllerLink.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/Castle.h"
#include "battle/view/DefInfoPanel.h"
#include "battle/view/RecycleManager.h"
#include "battle/view/ShakeLayer.h"
#include "battle/view/SkillViews.h"
#include "battle/view/VsPanel.h"
#include "battle/view/WarningSprite.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Touch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"

namespace {

BattleModel* battleOf(int index) { return BattleModelMgr::getInstance()->getBattle(index); }

// The battlefield picture of a scene id; the first one for ids without a picture.
std::string sceneImage(int sceneId) {
    if (sceneId < 1 || sceneId > 6) sceneId = 1;
    return "images/game/scene/battle_" + std::to_string(sceneId) + ".jpg";
}

}  // namespace

BattleLayer* BattleLayer::create(int battleIndex) { return engine::createAutoreleased<BattleLayer>(battleIndex); }

// Prefers the mode stored in this battle's model and falls back to the manager's mode while the
// index has no battle, so it can be called at any time, even from init.
int BattleLayer::stageMode() const {
    BattleModel* battle = battleOf(battleIndex_);
    return battle ? battle->getStageMode() : BattleModelMgr::getInstance()->getStageMode();
}

bool BattleLayer::init() {
    if (!Layer::init()) return false;
    // The battle's pictures come from one sheet, so that a field of monsters takes few draw calls.
    ResourceManager::getInstance()->loadPlist(this, PlistsConst::BATTLE_SHEET[0], PlistsConst::BATTLE_SHEET[1], false);
    BattleViewServices* services = BattleViewServices::get();
    if (services) services->clearSounds();
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleIndex_);
    if (!registry) return false;
    // The registry is emptied before anything is put in it: initSprites adds the shake layer,
    // container, managers and cannon afterwards, and a later clear would drop them.
    registry->clear();
    registry->setBattleScene(this);
    SkillViews::registerAll();
    initSprites();
    // Only battle 0 gets an interface. This also ends the recursion, because initInterface may
    // create the layer of battle 1, whose own init skips this step.
    if (battleIndex_ == 0) initInterface();
    // Layout comes after both building steps, since it places the panels and bars that
    // initInterface made and skips those that are null.
    initLayout();
    if (battleIndex_ == 0) initEvents();
    resultShowed_ = paused_ = warningShowed_ = false;
    playTime_ = 0;
    // -1 means that no finger holds the slot; otherwise the slot stores the id of the touch that
    // owns it.
    skillTouch_ = cannonTouch_ = switchTouch_ = -1;
    return true;
}

void BattleLayer::initSprites() {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleIndex_);
    shakeLayer_ = ShakeLayer::create();
    addChild(shakeLayer_, Z_SHAKE);
    registry->setShakeLayer(shakeLayer_);

    const std::string background = stageMode() == StageMode::CHAMPIONSHIP
                                       ? std::string(TexturesConst::CHAMPIONSHIP)
                                       : sceneImage(MissionManager::getInstance()->getCurrentBattleBg());
    battlefield_ = ResourceManager::getInstance()->createSprite(this, background, false);
    // A plain sprite of 1280 by 720 stands in when the picture cannot be made, so the battlefield
    // pointer is set for the rest of the class, which uses it without a test.
    if (!battlefield_) {
        battlefield_ = engine::Sprite::create();
        battlefield_->setContentSize(engine::Size(1280, 720));
    }
    battlefield_->setName("battlefield");
    shakeLayer_->addChild(battlefield_);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float width = battlefield_->getContentSize().width;
    // Scales by width alone, so the picture spans the window: a 1280 wide picture in a 1920 wide
    // window gets 1.5. Everything added to the battlefield inherits this scale, and a zero width
    // keeps 1 instead of dividing by zero.
    battlefield_->setScale(width > 0 ? window.width / width : 1.0f);
    shakeLayer_->setContentSize(window);
    registry->setContainer(battlefield_);

    wall_ = Castle::create(battleIndex_);
    if (wall_) battlefield_->addChild(wall_, Z_WALL);

    if (BattleViewServices* services = BattleViewServices::get())
        weapons_ = services->createWeaponSprites(battleIndex_);
    if (weapons_)
        shakeLayer_->addChild(weapons_->getNode());
    else
        reportMissingBattlePart("weapon sprites");

    bulletSprites_.setBattleId(battleIndex_);
    monsterBulletSprites_.setBattleId(battleIndex_);
    monsterSprites_.setBattleId(battleIndex_);
    skillSprites_.setBattleId(battleIndex_);
    // The registry receives the addresses of members of this layer, so they are valid only as long
    // as the layer lives; onExit clears the registry.
    registry->setSkillMgr(&skillSprites_);
    registry->setMonsterMgr(&monsterSprites_);

    if (weapons_) {
        cannon_ = weapons_->getCannon();
        if (cannon_) {
            battlefield_->addChild(cannon_->getNode(), Z_WEAPON);
            registry->setMainWeapon(cannon_);
        }
        // The assignment inside the condition is intended: it stores the tower node and adds it
        // only when there is one.
        if ((towerDown_ = weapons_->getTowerDown())) battlefield_->addChild(towerDown_, Z_WEAPON);
        if ((towerUp_ = weapons_->getTowerUp())) battlefield_->addChild(towerUp_, Z_WEAPON);
    }

    switchArea_ = engine::Node::create();
    switchArea_->setContentSize(engine::Size(120, 120));
    switchArea_->setAnchorPoint(engine::Vec2(0, 0));
    // With its anchor at the lower left corner, the area covers x 25 to 145 and y 470 to 590 in
    // battlefield units. That lies wholly left of the shooting limit of 221, so a press here
    // cannot also fire the cannon.
    switchArea_->setPosition(25, 470);
    switchArea_->setName("weapon_switch");
    battlefield_->addChild(switchArea_, Z_SWITCH);

    // The interface is a sibling of the shake layer, not a child. Pausing the shake layer's
    // subtree therefore leaves panels and result pages running.
    uiLayer_ = engine::Layer::create();
    addChild(uiLayer_, Z_UI);
}

void BattleLayer::initInterface() {
    BattleViewServices* services = BattleViewServices::get();
    // One of the two panels is requested, never both, so at least one of infoPanel_ and vsPanel_
    // is null and later code has to test them.
    if (stageMode() == StageMode::CHAMPIONSHIP) {
        vsPanel_ = VsPanel::create();
        if (vsPanel_) uiLayer_->addChild(vsPanel_, 0);
    } else {
        infoPanel_ = DefInfoPanel::create(0);
        if (infoPanel_) uiLayer_->addChild(infoPanel_, 0);
    }
    if (services && (topBar_ = services->createTopBar(0)))
        uiLayer_->addChild(topBar_, 1);
    else
        reportMissingBattlePart("top bar");
    if (services && (skillBar_ = services->createSkillBar(0))) {
        uiLayer_->addChild(skillBar_->getNode(), 0);
        skillBar_->setBattleId(battleIndex_);
        skillBar_->loadData();
    } else {
        reportMissingBattlePart("skill bar");
    }
    if (stageMode() == StageMode::CHAMPIONSHIP) initVirtualNode();
}

// Shows the opponent's layer half transparent inside a framed window at the top right, cut to the
// frame's inside by a stencil.
void BattleLayer::initVirtualNode() {
    BattleLayer* opponent = BattleLayer::create(1);
    if (!opponent) return;
    opponent->setIgnoreAnchorPointForPosition(false);
    // Without cascading, the opacity of 127 out of 255 would not reach the sprites below the
    // layer.
    opponent->setCascadeOpacityEnabled(true);
    opponent->setOpacity(127);
    virtualNode_ = engine::Node::create();
    engine::Sprite* frame = ResourceManager::getInstance()->createSprite(this, TexturesConst::VIRTUAL_FRAME, false);
    if (!frame) frame = engine::Sprite::create();
    const engine::Size inner(frame->getContentSize().width - 30, frame->getContentSize().height - 30);
    engine::DrawNode* stencil = engine::DrawNode::create(2);
    // The stencil is centred on its own origin. A frame of 330 by 230 leaves an inside of 300 by
    // 200, so the corners lie at plus and minus 150 and 100.
    const float w = inner.width / 2, h = inner.height / 2;
    const engine::Vec2 corners[] = {engine::Vec2(-w, -h), engine::Vec2(w, -h), engine::Vec2(w, h), engine::Vec2(-w, h)};
    stencil->drawPolygon(corners, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->addChild(opponent);
    virtualNode_->addChild(clip);
    virtualNode_->addChild(frame);
    // The node needs its parent before the layout calls below, which place it relative to that
    // parent.
    uiLayer_->addChild(virtualNode_, 0);
    virtualNode_->setContentSize(frame->getContentSize());
    LayoutUtil::layoutParentRightTop(virtualNode_);
    LayoutUtil::layoutParentRightTop(frame);
    // The frame's box is read only after the frame has been placed; the clip then goes to the
    // centre of that box, which puts the centred stencil over the frame's inside.
    const engine::Rect box = frame->getBoundingBox();
    clip->setPosition(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    const float width = opponent->getContentSize().width;
    // Shrinks the opponent to the inner width: a layer 1280 wide in an inside of 300 gets a scale
    // of about 0.23.
    opponent->setScale(width > 0 ? inner.width / width : 1.0f);
}

void BattleLayer::initLayout() {
    LayoutUtil::layoutParentCenter(shakeLayer_);
    LayoutUtil::layoutParentCenter(battlefield_);
    if (wall_) LayoutUtil::layoutParentLeft(wall_);
    // At most one panel exists, and both go to the same corner. The cast gives the two branches of
    // the conditional a common type.
    engine::Node* panel = infoPanel_ ? static_cast<engine::Node*>(infoPanel_) : vsPanel_;
    if (skillBar_) {
        LayoutUtil::layoutParentRightBottom(skillBar_->getNode(), -20, 20);
        if (panel) LayoutUtil::layoutParentLeftBottom(panel);
        if (topBar_) LayoutUtil::layoutParentTop(topBar_);
    } else if (panel) {
        LayoutUtil::layoutParentLeftBottom(panel);
    }
}

void BattleLayer::initEvents() {
    auto touches = engine::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesBegan(t, e); };
    touches->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesMoved(t, e); };
    touches->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesEnded(t, e); };
    touches->onTouchesCancelled = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesCancelled(t, e);
    };
    engine::EventDispatcher::getInstance().addNodeListener(touches, this);
}

void BattleLayer::onEnter() {
    Layer::onEnter();
    // The event is registered with this layer as its owner, which lets onExit remove it with one
    // call; the callback captures the layer and must not outlive it.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::SYS_ENTER_FOREGROUND, [this](engine::EventCustom*) { onEnterForeground(); }, this);
    scheduleUpdate();
    if (BattleControllerLink* controller = BattleControllerLink::get()) controller->start(battleIndex_);
    if (battleIndex_ == 0) SoundManager::getInstance()->playBackgroundMusic(SoundsConst::BGM_BATTLE, true);
}

void BattleLayer::onExit() {
    Layer::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
    monsterSprites_.clear();
    // The registry still points to managers that are members of this layer, so it is emptied here,
    // while they exist.
    if (BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleIndex_)) registry->clear();
    if (BattleControllerLink* controller = BattleControllerLink::get()) controller->end(battleIndex_);
    if (battleIndex_ == 0) SoundManager::getInstance()->playBackgroundMusic(SoundsConst::BGM_NORMAL, true);
}

BattleLayer::~BattleLayer() {
    if (RecycleManager* pool = RecycleManager::getInstance(battleIndex_)) pool->releaseRecycle();
    // Matches the sheet and sprites that were requested with this layer as owner in init,
    // initSprites and initVirtualNode.
    ResourceManager::getInstance()->releaseResources(this);
}

// Steps the model first and the sprite managers after it, so the views draw the state of this
// frame. A pause also stops playTime_, so paused time does not count towards the tutorial delays.
void BattleLayer::update(float dt) {
    if (paused_) return;
    playTime_ += dt;
    BattleModel* battle = battleOf(battleIndex_);
    if (!battle) return;
    // The frame that finds the battle finished only starts the result. After a win outside the
    // championship later frames go on stepping model and sprites, because resultShowed_ is then
    // set and the layer is not paused.
    if (!resultShowed_ && battle->isFinished()) {
        showResult();
        return;
    }
    battle->update(dt);
    monsterSprites_.update(battlefield_, dt);
    bulletSprites_.update(battlefield_, dt);
    monsterBulletSprites_.update(battlefield_, dt);
    skillSprites_.update(battlefield_, dt);
    if (skillBar_) skillBar_->updateAim(dt);
    if (weapons_) weapons_->updateData();
    // A mission may report its warning for many frames; showWarning lets only the first one
    // through.
    if (MissionBase* mission = battle->getMission(); mission && mission->isWarning()) showWarning();
    checkTutorial();
}

// Takes out the battlefield's scale and offset. Every fixed position in this class, such as the
// shooting limit and the switch area, is in these units and not in screen pixels.
engine::Vec2 BattleLayer::convertToGameSpace(const engine::Vec2& screenPoint) const {
    return battlefield_->convertToNodeSpace(screenPoint);
}

bool BattleLayer::isIgnoreShootPos(const engine::Vec2& screenPoint) const {
    // At a battlefield scale of 1.5, with its left edge on the screen's edge, a touch at screen x
    // 300 becomes 200 and is ignored, while 360 becomes 240 and may shoot.
    return convertToGameSpace(screenPoint).x < 221;
}

bool BattleLayer::isInSwitchArea(const engine::Vec2& screenPoint) const {
    // The bounding box is in the space of the area's parent, the battlefield, so the point has to
    // be converted to that space first.
    return switchArea_->getBoundingBox().containsPoint(convertToGameSpace(screenPoint));
}

// Offers each new finger to the skill bar, then the switch area, then the cannon; the first that
// takes it keeps it until the finger lifts. Each slot holds one finger, so one can aim a skill
// while another fires, and a finger that finds no free slot is ignored.
void BattleLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (skillTouch_ == -1 && skillBar_ && skillBar_->touchBegan(location)) {
            skillTouch_ = touch->getId();
        } else if (switchTouch_ == -1 && isInSwitchArea(location)) {
            switchTouch_ = touch->getId();
        } else if (cannonTouch_ == -1 && !isIgnoreShootPos(location) && cannon_) {
            cannonTouch_ = touch->getId();
            cannon_->touchBegan(location);
        }
    }
}

void BattleLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (touch->getId() == skillTouch_ && skillBar_) {
            // The slot is chosen by touch id, not by position, so an aim that started on the bar
            // goes on across the battlefield.
            skillBar_->touchMoved(location);
        } else if (touch->getId() == cannonTouch_ && cannon_ && !isIgnoreShootPos(location)) {
            cannon_->touchMoved(location);
        }
    }
}

void BattleLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (touch->getId() == skillTouch_) {
            // The slot is freed before the handler runs and even if there is no skill bar, so a
            // lost view cannot block later touches.
            skillTouch_ = -1;
            if (skillBar_) skillBar_->touchEnded(location);
        } else if (touch->getId() == cannonTouch_) {
            cannonTouch_ = -1;
            if (cannon_) cannon_->touchEnded(location);
        } else if (touch->getId() == switchTouch_) {
            switchTouch_ = -1;
            // A switch needs both press and release inside the area; sliding off before lifting
            // the finger calls it off.
            if (isInSwitchArea(location)) changeWeapon();
        }
    }
}

// Frees the same slots as a normal end, but tells the views to cancel and never switches the
// weapon.
void BattleLayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (touch->getId() == skillTouch_) {
            skillTouch_ = -1;
            if (skillBar_) skillBar_->touchCancelled(location);
        } else if (touch->getId() == switchTouch_) {
            switchTouch_ = -1;
        } else if (touch->getId() == cannonTouch_) {
            cannonTouch_ = -1;
            if (cannon_) cannon_->touchCancelled();
        }
    }
}

// Gives up all three slots while fingers may still be down. Their later move and end events match
// no slot and are ignored.
void BattleLayer::stopAttackMode() {
    skillTouch_ = -1;
    switchTouch_ = -1;
    if (skillBar_) skillBar_->cancelAim();
    stopShooting();
}

void BattleLayer::stopShooting() {
    cannonTouch_ = -1;
    if (cannon_) cannon_->touchCancelled();
}

void BattleLayer::changeWeapon() {
    BattleModel* battle = battleOf(battleIndex_);
    // The order matters: the model's changeWeapon alters the battle, so it runs only after the
    // cannon is known to exist and be active. If the model refuses, the view stays as it is.
    if (!cannon_ || !cannon_->isActive() || !battle || !battle->changeWeapon() || !weapons_) return;
    weapons_->changeCannon();
    if (skillBar_) skillBar_->skillReset();
    // The old cannon's node must leave the battlefield before cannon_ is overwritten, since
    // afterwards nothing here refers to it.
    cannon_->getNode()->removeFromParent();
    cannon_ = weapons_->getCannon();
    if (cannon_) battlefield_->addChild(cannon_->getNode(), Z_WEAPON);
    // The registry is updated even when there is no new cannon, so that it does not keep the old
    // one.
    BattleSpriteMgr::getInstance(battleIndex_)->setMainWeapon(cannon_);
}

void BattleLayer::pauseGame(bool showPanel) {
    if (paused_) return;
    if (showPanel && battleIndex_ == 0) {
        BattleViewServices* services = BattleViewServices::get();
        if (engine::Node* panel = services ? services->createPausePanel() : nullptr) {
            uiLayer_->addChild(panel, Z_PAUSE);
            LayoutUtil::layoutParentCenter(panel);
        } else {
            reportMissingBattlePart("pause panel");
        }
        stopAttackMode();
    }
    // A championship duel runs on behind its pause panel.
    if (showPanel && stageMode() == StageMode::CHAMPIONSHIP) return;
    // Pausing the nodes stops their actions, but this layer itself still gets update calls;
    // paused_ is what stops the model and the managers. The two must change together, here and in
    // resumeGame.
    pauseNode(shakeLayer_);
    paused_ = true;
}

void BattleLayer::resumeGame() {
    resumeNode(shakeLayer_);
    paused_ = false;
}

void BattleLayer::pauseNode(engine::Node* node) {
    if (!node || (virtualNode_ && node == virtualNode_)) return;
    // The virtual node hangs below the interface, so the skip matters only to a caller that passes
    // a node above it.
    for (engine::Node* child : node->getChildren()) pauseNode(child);
    node->pause();
}

void BattleLayer::resumeNode(engine::Node* node) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) resumeNode(child);
    node->resume();
}

void BattleLayer::showWarning() {
    if (warningShowed_) return;
    // Set before anything is shown, so the warning is not repeated even if the sprite cannot be
    // made.
    warningShowed_ = true;
    WarningSprite* warning = WarningSprite::create();
    if (warning) {
        // As a child of the shake layer, the warning pauses together with the battlefield.
        shakeLayer_->addChild(warning, Z_WARNING);
        LayoutUtil::layoutParentCenter(warning);
    }
    BattleViewServices* services = BattleViewServices::get();
    if (topBar_ && services) services->onBossTime(topBar_);
    const bool local = battleIndex_ == 0;
    if (warning) {
        // The callback copies the flag and does not capture the layer. The boss music loops from
        // here on, after the warning tune started below has played once.
        warning->startAction([local](engine::Node*) {
            if (local) SoundManager::getInstance()->playBackgroundMusic(SoundsConst::BGM_BATTLE_BOSS, true);
        });
    }
    if (local) SoundManager::getInstance()->playBackgroundMusic(SoundsConst::BGM_WARNING, false);
}

// Fixes the outcome now and passes it on by value, so the page shows this outcome whatever the
// model does during the delay.
void BattleLayer::showResult() {
    SoundManager::getInstance()->clearLoopEffect();
    resultShowed_ = true;
    BattleModel* battle = battleOf(battleIndex_);
    const bool win = battle && battle->isWin();
    const bool championship = stageMode() == StageMode::CHAMPIONSHIP;
    // A win outside the championship waits 3 seconds before its page; a loss or any championship
    // result has a delay of 0.
    const float delay = win && !championship ? WIN_RESULT_DELAY : 0.0f;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFunc::create([this, win, championship] { showResultPage(win, championship); })}));
}

void BattleLayer::showResultPage(bool win, bool championship) {
    // Pauses on a loss and on every championship result, but not on an ordinary win. Passing false
    // matters: with true, pauseGame would open the pause panel and leave a championship duel
    // running.
    if (!(win && !championship)) pauseGame(false);
    BattleViewServices* services = BattleViewServices::get();
    engine::Node* page = nullptr;
    // The opponent's page goes into the miniature's own interface layer and leaves the music to
    // battle 0.
    if (battleIndex_ == 1) {
        page = services ? services->createResultPage(1) : nullptr;
    } else {
        SoundManager::getInstance()->playBackgroundMusic(win ? SoundsConst::VICTORY : SoundsConst::FAILED, false);
        if (services) page = championship ? services->createChampionshipResultPage() : services->createResultPage(0);
    }
    if (!page) {
        reportMissingBattlePart("result page");
        return;
    }
    resultPage_ = page;
    uiLayer_->addChild(page, Z_RESULT);
    LayoutUtil::layoutParentCenter(page);
}

void BattleLayer::openTutorial(int group, float after, engine::Node* focus) {
    // Opens a group once per layer, in the first frame whose play time is past the limit; exactly
    // 10 seconds is not yet past 10.
    if (tutorialShown_.count(group) || !(playTime_ > after)) return;
    // Marked before the service is looked up, so a group counts as shown even when no services are
    // installed.
    tutorialShown_[group] = true;
    if (BattleViewServices* services = BattleViewServices::get())
        services->showTutorial(group, focus ? std::vector<engine::Node*>{focus} : std::vector<engine::Node*>{});
}

void BattleLayer::checkTutorial() {
    if (stageMode() != 0 || battleIndex_ != 0) return;
    MissionStageSaver* stages = GameDataMgr::getInst(0)->getMissionSaver();
    if (!stages) return;
    // A player who has cleared nothing gets groups 2 to 5 after 2, 10, 12 and 30 seconds of play;
    // otherwise only group 12 can open, from stage 30 on.
    if (stages->getStageClearTimes() == 0) {
        openTutorial(2, 2, nullptr);
        openTutorial(3, 10, skillBar_ ? skillBar_->getSkillButton(0) : nullptr);
        openTutorial(4, 12, nullptr);
        openTutorial(5, 30, infoPanel_ ? infoPanel_->getAirebombNode() : nullptr);
    } else if (stages->getStageId() >= 30) {
        openTutorial(12, 2, switchArea_);
    }
}

void BattleLayer::onEnterForeground() {
    // Once the result has begun, coming back to the foreground must not put a pause panel over it.
    if (!resultShowed_) pauseGame(true);
}
