/*
 * Builds the pause panel as two nested frames over a dimming layer and connects its buttons and
 * switches. init first creates all parts and then places them, since many positions refer to
 * another part. A tap on a switch goes to the sound manager and the player's saver, and updateData
 * then sets the faces from the saver again. While the panel is on stage, its touch listener keeps
 * touches from what lies beneath.
 */
#include "battle/view/PausePanel.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/MissionBase.h"
#include "battle/view/BattleLayer.h"
#include "battle/view/BattleScene.h"
#include "battle/view/BattleUiLink.h"
#include "battle/view/SkillViewKit.h"
#include "battle/view/ViewSprites.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"

namespace {

// Stays in the current scene when there is no UI link.
void leaveTo(int sceneId) {
    if (BattleUiLink* link = BattleUiLink::get()) link->goScene(sceneId, true);
}

}  // namespace

PausePanel* PausePanel::create() { return engine::createAutoreleased<PausePanel>(); }

PausePanel::~PausePanel() { ResourceManager::getInstance()->releaseResources(this); }

bool PausePanel::init() {
    if (!Node::init()) return false;
    initBackground();
    // Everything after this uses both frames without a check, so a missing one ends the setup and
    // makes create return null.
    if (!outer_ || !inner_) return false;
    initButtons();
    initItems();
    // The switches must exist before the saved state is read into them, and layout comes last
    // because it places each part relative to a parent or sibling.
    updateData();
    layout();
    return true;
}

void PausePanel::initBackground() {
    // The window-sized panel is the area in which layout centres the dimming layer and the outer
    // frame.
    setContentSize(engine::Director::getInstance()->getWinSize());
    dim_ = view_sprites::dimLayer();
    addChild(dim_);
    inner_ = view_sprites::scale9(TexturesConst::PAUSE_BG_IN, 64, 64, 16, 16, 16, 16);
    outer_ = view_sprites::scale9(TexturesConst::PAUSE_BG_OUT, 256, 256, 64, 64, 64, 64);
    if (!inner_ || !outer_) return;
    inner_->setPreferredSize({408, 200});
    // Comes to 478 x 358; with the inner frame 34 below the top, 358 - 34 - 200 leaves 124 units
    // under it for the buttons.
    outer_->setPreferredSize({408 + 70, 200 + 158});
    addChild(outer_);
    outer_->addChild(inner_);
}

void PausePanel::initButtons() {
    StringManager* strings = StringManager::getInstance();
    // May return null, so the text is set only on a button that was made, and later uses of the
    // two buttons check as well.
    auto button = [strings](int textId, HighlightButton::Callback action) {
        HighlightButton* made = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2,
                                                                  2, {154, 66}, action);
        if (made) made->setText(strings->getString(textId), 0, 30, 0xFDB239, {0, 0});
        return made;
    };
    quitButton_ = button(TextDefine::QUIT, [this](engine::Ref*) { onHome(); });
    continueButton_ = button(TextDefine::CONTINUE, [this](engine::Ref*) { onContinue(); });
    engine::Menu* menu = engine::Menu::create();
    // The menu takes the frame's origin and size, so placing a button relative to the menu is the
    // same as placing it in the frame.
    menu->setPosition(0, 0);
    menu->setContentSize(outer_->getContentSize());
    if (quitButton_) menu->addChild(quitButton_);
    if (continueButton_) menu->addChild(continueButton_);
    outer_->addChild(menu, 1);
}

// The switches are children of a menu, not of the rows they belong to. The menu has z-order 1, so
// they are drawn above the rows even though the rows are added later.
void PausePanel::initItems() {
    soundSwitch_ = createSwitchButton(&PausePanel::onSound);
    musicSwitch_ = createSwitchButton(&PausePanel::onMusic);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->setContentSize(inner_->getContentSize());
    menu->addChild(soundSwitch_);
    menu->addChild(musicSwitch_);
    inner_->addChild(menu, 1);
    musicRow_ = createItemNode(TextDefine::Music, {240, 36});
    soundRow_ = createItemNode(TextDefine::Sound, {240, 36});
    inner_->addChild(musicRow_);
    inner_->addChild(soundRow_);
}

// Builds a row as a background with a head picture at its left; the text is a child of the head
// and moves with it. If no label can be made, the row is returned without text.
engine::Node* PausePanel::createItemNode(int textId, const engine::Size& size) {
    engine::Scale9Sprite* row = view_sprites::scale9(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    row->setPreferredSize(size);
    engine::Sprite* head = skill_view::picture(this, TexturesConst::SETTING_LABEL_HEAD_BG);
    row->addChild(head);
    LayoutUtil::layoutParentLeft(head, 2, 0);
    if (LabelEx* label = LabelManager::createLabel(textId, 0, 24, 0xFFFFEC, false)) {
        label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
        head->addChild(label);
        LayoutUtil::layoutParentLeft(label, 6, 0);
    }
    return row;
}

// Builds one face of a switch, with the knob at one end and the word in the other half. For "on"
// the knob is left and the label's x is 141 * 0.75 = 105.75; for "off" the knob is right and x is
// 35.25.
engine::Node* PausePanel::createSwitchNode(bool on) {
    engine::Node* face = engine::Node::create();
    face->setContentSize({141, 32});
    engine::Sprite* knob = skill_view::picture(this, TexturesConst::SETTING_SWITCH);
    face->addChild(knob);
    LabelEx* label = LabelManager::createLabel(on ? TextDefine::ON : TextDefine::OFF, 0, 24, 0xFDB239, false);
    if (on)
        LayoutUtil::layoutParentLeft(knob, 2, 1);
    else
        LayoutUtil::layoutParentRight(knob, -2, 1);
    if (label) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        face->addChild(label);
        label->setPosition(141 * (on ? 0.75f : 0.25f), 16);
    }
    return face;
}

// Both switches share this code, so the handler comes in as a member pointer. The toggle has
// already changed its index when the handler runs, which is why onSound and onMusic read the index
// as the wanted state.
engine::MenuItemToggle* PausePanel::createSwitchButton(void (PausePanel::*action)()) {
    engine::MenuItem* onFace = engine::MenuItemImage::create(createSwitchNode(true), nullptr, nullptr);
    engine::MenuItem* offFace = engine::MenuItemImage::create(createSwitchNode(false), nullptr, nullptr);
    // Index 1 is "on", as the document's switch reads it.
    return engine::MenuItemToggle::create({offFace, onFace}, [this, action](engine::Ref*) { (this->*action)(); });
}

void PausePanel::layout() {
    LayoutUtil::layoutParentCenter(dim_);
    LayoutUtil::layoutParentCenter(outer_);
    LayoutUtil::layoutParentTop(inner_, 0, -34);
    // The sound row goes first because the music row hangs below it, and each switch is then
    // aligned to the right middle of its own, already placed row.
    LayoutUtil::layoutParentTop(soundRow_, 0, -40);
    LayoutUtil::layoutBottom(musicRow_, soundRow_, 0, -40);
    LayoutUtil::layout(soundSwitch_, 1, 0.5f, soundRow_, 1, 0.5f, false);
    LayoutUtil::layout(musicSwitch_, 1, 0.5f, musicRow_, 1, 0.5f, false);
    if (quitButton_) LayoutUtil::layoutParentBottom(quitButton_, -100, 30);
    if (continueButton_) LayoutUtil::layoutParentBottom(continueButton_, 100, 30);
}

void PausePanel::onEnter() {
    Node::onEnter();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; with swallowing on, listeners further down do not receive
    // it.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher::getInstance().addNodeListener(listener, this);
}

void PausePanel::onExit() {
    // Undoes onEnter, so a panel that enters again does not end up with two listeners.
    engine::EventDispatcher::getInstance().removeNodeListeners(this);
    Node::onExit();
}

void PausePanel::updateData() {
    const PlayerSaver* player = saverOf<PlayerSaver>();
    // Without a saver the switches keep the faces they have.
    if (!player) return;
    musicSwitch_->setSelectedIndex(player->getMusic() ? 1 : 0);
    soundSwitch_->setSelectedIndex(player->getSound() ? 1 : 0);
}

void PausePanel::onSound() {
    const bool on = soundSwitch_->getSelectedIndex() == 1;
    // The manager gets the new setting before the click effect is requested below, so the setting
    // already applies to that click.
    SoundManager::getInstance()->setSound(on);
    if (PlayerSaver* player = saverOf<PlayerSaver>()) player->setSound(on);
    updateData();
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
    // Saved at each tap, so the choice does not depend on how the battle ends.
    GameDataMgr::getInst(0)->save();
}

void PausePanel::onMusic() {
    const bool on = musicSwitch_->getSelectedIndex() == 1;
    SoundManager::getInstance()->setMusic(on);
    if (PlayerSaver* player = saverOf<PlayerSaver>()) player->setMusic(on);
    updateData();
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
    GameDataMgr::getInst(0)->save();
}

void PausePanel::onContinue() {
    BattleLayer* layer = BattleScene::runningLayer();
    // With no running battle layer there is nothing to resume, and the panel stays open.
    if (!layer) return;
    layer->resumeGame();
    // Comes last because leaving the parent may drop the last reference to the panel.
    removeFromParent();
}

// Chooses the next scene by stage mode, with the combat centre for any mode not named here. Only a
// campaign battle has its mission process a result, with false, and that happens before the scene
// changes.
void PausePanel::onHome() {
    const int mode = BattleModelMgr::getInstance()->getStageMode();
    if (mode == StageMode::CAMPAIGN) {
        BattleModel* battle = BattleModelMgr::getInstance()->getBattle(0);
        if (MissionBase* mission = battle ? battle->getMission() : nullptr) mission->processResult(false);
        leaveTo(BattleUiLink::COMMAND_CENTRE_SCENE);
    } else if (mode == StageMode::CHAMPIONSHIP) {
        leaveTo(BattleUiLink::CHAMPIONSHIP_SCENE);
    } else {
        leaveTo(BattleUiLink::COMBAT_CENTRE_SCENE);
    }
}
