/*
 * Shows the mission's battlefield and the total combat power, and starts either the research scene
 * or the battle. Setup runs background, buttons, labels and then layout; while the node is on
 * stage, an event keeps the power number current. A tap on Fight goes directly to the loading
 * scene, except in championship mode, where a popup sends the match request and hands the answer
 * to onMatched, which takes the energy before loading. matching_ spans the time between that tap
 * and the answer.
 */
#include "screens/campaign/EquipTotalDps.h"

#include <string>

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/NumberLabel.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/base/Log.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ChampionshipMgr.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "net/ChampionshipService.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/ConnectionPopup.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {
// The mission type for which onFight asks for a match first; other types go straight to loading.
constexpr int CHAMPIONSHIP_MODE = 10;
}

EquipTotalDps::~EquipTotalDps() { ResourceManager::getInstance()->releaseResources(this); }

bool EquipTotalDps::init() {
    // The order matters: initBackground gives the node the content size that initButtons copies to
    // the menu, and layout needs the widgets of all three steps.
    if (!Node::init() || !initBackground() || !initButtons() || !initLabels()) return false;
    layout();
    return true;
}

bool EquipTotalDps::initBackground() {
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::EQUIP_SIDE_BG);
    if (background_ == nullptr) return false;
    addChild(background_);
    setContentSize(background_->getContentSize());
    thumbnail_ = resources->createSprite(
        this, ResourceClass::getSceneThumb(MissionManager::getInstance()->getCurrentBattleBg()));
    // The battlefield picture is optional: without it init still succeeds, and layout moves the
    // caption up into its place.
    if (thumbnail_ != nullptr) addChild(thumbnail_);
    return true;
}

bool EquipTotalDps::initButtons() {
    menu_ = Menu::create();
    menu_->setPosition(Vec2(0, 0));
    menu_->setContentSize(getContentSize());
    addChild(menu_, 1);
    upgradeButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_UPGRADE, [this](Ref*) { onUpgrade(); });
    fightButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_FIGHT, [this](Ref*) { onFight(); });
    if (upgradeButton_ == nullptr || fightButton_ == nullptr) return false;
    upgradeButton_->setName("upgrade");
    upgradeButton_->setText(StringManager::getInstance()->getString(TextDefine::WEAPON_CENTER), 1, 30, 0xFFFFFF,
                            Vec2(0, 0));
    upgradeButton_->fitText(upgradeButton_->getContentSize().width - 16);
    RedDotMgr::getInstance()->addWeaponRootDot(upgradeButton_, 0, 0);
    fightButton_->setName("fight");
    fightButton_->setText(StringManager::getInstance()->getString(TextDefine::Fight), 1, 30, 0xFFFFFF, Vec2(0, 0));
    menu_->addChild(upgradeButton_);
    menu_->addChild(fightButton_);
    return true;
}

bool EquipTotalDps::initLabels() {
    ResourceManager* resources = ResourceManager::getInstance();
    totalCaption_ = resources->createSprite(this, TexturesConst::EQUIP_DPS_TOTAL_BG);
    totalBox_ = UIHelper::createScale9Sprite(TexturesConst::EQUIP_NUM_BG, 122, 32, 12, 12, 12, 12);
    totalLabel_ = LabelManager::createNumberLabel(0, 36, 0xFDB239, "%d", 1);
    if (!totalCaption_ || !totalBox_ || !totalLabel_) return false;
    addChild(totalCaption_);
    if (LabelEx* caption = LabelManager::createLabel(TextDefine::Equipment_TOTAL_CP, 0, 24, 0xFFFFEC, false)) {
        totalCaption_->addChild(caption);
        LayoutUtil::layoutParentCenter(caption);
    }
    totalBox_->setPreferredSize(Size(180, 60));
    addChild(totalBox_);
    totalBox_->addChild(totalLabel_);
    // Runs after the label has been added to the box, since updateCapacity centres it in its
    // parent.
    updateCapacity();
    return true;
}

// Items are chained, so each anchor must be placed before what hangs on it: thumbnail, caption and
// box go downwards from the top, the fight button and then the upgrade button upwards from the
// bottom.
void EquipTotalDps::layout() {
    LayoutUtil::layoutParentCenter(background_);
    if (thumbnail_ != nullptr) {
        LayoutUtil::layoutParentTop(thumbnail_, 0, -3);
        LayoutUtil::layoutBottom(totalCaption_, thumbnail_);
    } else {
        LayoutUtil::layoutParentTop(totalCaption_, 0, -3);
    }
    LayoutUtil::layoutBottom(totalBox_, totalCaption_);
    LayoutUtil::layoutParentCenter(totalLabel_);
    LayoutUtil::layoutParentBottom(fightButton_, 0, 24);
    LayoutUtil::layoutTop(upgradeButton_, fightButton_, 0, 24);
}

void EquipTotalDps::updateCapacity() {
    totalLabel_->setNumber(UIDataMgr::getInst(0)->getTotalCapacity());
    // The number's width changes with its digits, so it is centred again after each update.
    LayoutUtil::layoutParentCenter(totalLabel_);
}

void EquipTotalDps::onEnter() {
    Node::onEnter();
    // The callback captures a plain this pointer, so the registration must not outlive the node;
    // onExit removes it, and each new onEnter adds it again.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateTotalCapacity, [this](EventCustom*) { updateCapacity(); }, this);
}

void EquipTotalDps::onExit() {
    Node::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
}

void EquipTotalDps::onUpgrade() {
    SceneManager::getInstance()->goScene(SceneManager::RESEARCH, true);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
}

void EquipTotalDps::onFight() {
    if (UIDataCache::getInstance()->getMissionType() == CHAMPIONSHIP_MODE) {
        // One match request per tap: further taps wait for the answer.
        if (matching_) return;
        ConnectionPopup* popup =
            ConnectionPopup::create(EventDef::CHAMPIONSHIP_Match, TextDefine::Auto_matching, MATCH_MIN_MILLIS);
        if (popup == nullptr) return;
        // Set only once the popup exists, so a failed creation leaves the button usable. onMatched
        // clears it for either answer.
        matching_ = true;
        popup->setRequestCallback([] { ChampionshipService::getInst()->matchReplay(); });
        // The callback holds a counted reference, which keeps the panel alive until the answer
        // arrives even if its scene has let go of it by then.
        RefPtr<EquipTotalDps> self(this);
        popup->setResponseCallback([self](bool success) { self->onMatched(success); });
        PopupMgr::getInstance()->addPopup(popup, false);
    } else {
        SceneManager::getInstance()->goScene(SceneManager::LOADING, true);
    }
    // Both paths reach this sound; a tap ignored during matching, or one whose popup could not be
    // created, stays silent.
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_FIGHT);
}

void EquipTotalDps::onMatched(bool success) {
    // Cleared before the checks, so that after a failed match or missing energy the next tap can
    // send a new request.
    matching_ = false;
    if (!success) return;
    // The energy was tested when the duel was chosen; spent now, and without it no duel starts.
    if (ChampionshipMgr::getInst()->costEnergy(false) == 0) {
        QV_LOGW("loadout: the duel's championship energy is gone; no battle");
        // A result of 0 from costEnergy counts as not paid: the player gets a message and stays on
        // the loadout.
        SceneManager::getInstance()->showToarstView(
            StringManager::getInstance()->getString(TextDefine::Insufficient_Energy));
        return;
    }
    SceneManager::getInstance()->goScene(SceneManager::LOADING, true);
}
