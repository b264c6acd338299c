/*
 * Runs the weapon research page: the thumbnails choose a weapon, loadData shows it, and the panel
 * at the right holds its upgrades. Custom events drive the page while it is on the scene; onEnter
 * subscribes and adds the touch listener, and onExit undoes both. The open accessory panel is kept
 * in UIDataCache, where onAccessory, removeAccessory and checkTutorial look it up. The background
 * and the top bar come from the caller and may be null; the full view scales the one and slides
 * the other away.
 */
#include "screens/progression/ResearchScreen.h"

#include <memory>
#include <new>

#include "base/BrightenSprite.h"
#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "managers/WeaponMgr.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/AccessoryInfoPanel.h"
#include "screens/progression/AccessoryItem.h"
#include "screens/progression/CannonThumbGroup.h"
#include "screens/progression/ResearchDrawing.h"
#include "screens/progression/ResearchPanel.h"
#include "screens/progression/ResearchTutorial.h"
#include "screens/progression/WeaponUnlockNode.h"
#include "ui/CommonTopBar.h"
#include "ui/RedDotMgr.h"
#include "ui/TutorialDialog.h"
#include "ui/UIActionMgr.h"
#include "ui/UiServices.h"

using engine::Vec2;

ResearchScreen* ResearchScreen::create(engine::Node* background, CommonTopBar* topBar, float width, float height) {
    // The unique_ptr frees the screen when init fails. After success, release hands it to the
    // autorelease pool, so the caller must add it to a parent or retain it to keep it.
    std::unique_ptr<ResearchScreen> screen(new (std::nothrow) ResearchScreen(background, topBar));
    if (!screen) return nullptr;
    // Set before init, because init lays the children out against this size.
    screen->setContentSize(engine::Size(width, height));
    if (!screen->init()) return nullptr;
    ResearchScreen* raw = screen.release();
    raw->autorelease();
    return raw;
}

ResearchScreen::~ResearchScreen() {
    // The listener's callbacks hold a bare pointer to this screen, so it must not stay registered.
    // After onExit the field is empty and nothing is done here.
    if (listener_) engine::EventDispatcher::getInstance().removeListener(listener_.get());
    ResourceManager::getInstance()->releaseResources(this);
}

bool ResearchScreen::init() {
    // Kept and set again after Node::init, so the size given by create holds whatever the base
    // class does to it.
    const engine::Size size = getContentSize();
    if (!Node::init()) return false;
    setContentSize(size);
    if (!initBackground() || !initLabels() || !initItems()) return false;
    onWeaponUpdate();
    layout();
    return true;
}

bool ResearchScreen::initBackground() {
    ResourceManager* resources = ResourceManager::getInstance();
    titlePlate_ = resources->createSprite(this, TexturesConst::RESEARCH_TITLE_BG);
    infoButton_ = resources->createSprite(this, TexturesConst::COMMON_BTN_INFO);
    weaponPicture_ = BrightenSprite::create(TexturesConst::WEAPON_SHOW_110);
    descriptionPanel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (titlePlate_ == nullptr || infoButton_ == nullptr || weaponPicture_ == nullptr || descriptionPanel_ == nullptr)
        return false;
    addChild(titlePlate_);
    infoButton_->setName("weapon_info");
    titlePlate_->addChild(infoButton_);
    // With a background the picture becomes its child and so grows with it in the full view;
    // without one it is a child of this screen. layout has to treat the two cases differently.
    weaponPicture_->setName("weapon_picture");
    (background_ != nullptr ? background_ : this)->addChild(weaponPicture_);
    descriptionPanel_->setPreferredSize(engine::Size(528, 154));
    addChild(descriptionPanel_);
    return true;
}

bool ResearchScreen::initLabels() {
    nameLabel_ = LabelManager::createLabel("", 1, 40, 0xFFFFFF, false);
    evolutionLabel_ = LabelManager::createLabel("", 0, 36, 0x66CC00, false);
    descriptionLabel_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    unlockText_ = LabelManager::createLabel("", 0, 30, 0xFF3333, false);
    if (nameLabel_ == nullptr || evolutionLabel_ == nullptr || descriptionLabel_ == nullptr || unlockText_ == nullptr)
        return false;
    nameLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2), 0);
    titlePlate_->addChild(nameLabel_);
    titlePlate_->addChild(evolutionLabel_);
    // The line width counts in the label's own units before scaling. The panel leaves 528 - 20 =
    // 508, so a label scaled by 0.5 needs 1016 to fill it. A scale of 0 counts as 1, which avoids
    // dividing by zero.
    const float scaleX = descriptionLabel_->getScaleX() != 0 ? descriptionLabel_->getScaleX() : 1;
    descriptionLabel_->setMaxLineWidth((descriptionPanel_->getContentSize().width - 20) / scaleX);
    descriptionPanel_->addChild(descriptionLabel_);
    unlockText_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
    addChild(unlockText_);
    return true;
}

bool ResearchScreen::initItems() {
    thumbGroup_ = engine::createAutoreleased<CannonThumbGroup>();
    researchPanel_ = engine::createAutoreleased<ResearchPanel>();
    unlockBox_ = engine::createAutoreleased<WeaponUnlockNode>();
    if (thumbGroup_ == nullptr || researchPanel_ == nullptr || unlockBox_ == nullptr) return false;
    addChild(thumbGroup_);
    addChild(researchPanel_, 1);
    addChild(unlockBox_);
    // Has to come before loadData, which ends in layout and there uses the tab bar and its
    // backing.
    if (!initTab()) return false;
    loadData(thumbGroup_->getSelectedWeaponId());
    return true;
}

bool ResearchScreen::initTab() {
    tabBacking_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 204), 272, 56);
    tabBar_ = TabCtrl::create();
    if (tabBacking_ == nullptr || tabBar_ == nullptr) return false;
    tabBacking_->setIgnoreAnchorPointForPosition(false);
    addChild(tabBacking_);
    tabBar_->setContentSize(engine::Size(272, 56));
    tabBacking_->addChild(tabBar_, 1);
    // Index 0 is the cannons and 1 the towers. The cached weapon index, the red dots and
    // onChangeWeapon use the same numbers.
    const int texts[] = {TextDefine::RESEARCH_WEAPON, TextDefine::RESEARCH_TURRET};
    const char* names[] = {"tab_cannons", "tab_towers"};
    ResourceManager* resources = ResourceManager::getInstance();
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* normal = resources->createSprite(this, TexturesConst::UPGRADE_TAB_NORMAL);
        engine::Sprite* selected = resources->createSprite(this, TexturesConst::UPGRADE_TAB_SELECT);
        if (normal == nullptr || selected == nullptr) return false;
        // The normal and the selected look each get their own label, in font style 1 and 2. Both
        // are fitted to the normal picture's width less 8, so a long translation stays inside the
        // tab.
        for (int face = 0; face < 2; ++face) {
            LabelEx* label = LabelManager::createLabel(texts[i], face == 0 ? 1 : 2, 30, 0xFFFFFF, false);
            if (label == nullptr) return false;
            label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
            (face == 0 ? normal : selected)->addChild(label);
            UIHelper::fitWidth(label, normal->getContentSize().width - 8);
            LayoutUtil::layoutParentCenter(label);
        }
        if (engine::MenuItemImage* tab = tabBar_->addTab(normal, selected, nullptr, nullptr)) {
            tab->setName(names[i]);
            RedDotMgr::getInstance()->addWeaponCatalogDot(i, tab, 0, 0);
        }
    }
    tabBar_->layoutH(0, 0);
    // A cached index other than 1 opens the cannons. The callback is set afterwards, so this first
    // selection does not change the weapon or play the sound.
    tabBar_->selected(UIDataCache::getInstance()->getWeaponIdx() == 1 ? 1 : 0, true);
    tabBar_->setCallback([this](engine::Ref*) {
        thumbGroup_->changeWeapon();
        SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
    });
    return true;
}

// The places form a chain: the picture sets the title plate, and the plate sets the tab backing,
// the unlock box and the description. The unlock text follows the box. A part must be placed
// before those that hang on it, so keep this order when adding one.
void ResearchScreen::layout() {
    const bool notch = PlatformHelper::isNotch();
    // This place is in the background's coordinates, so it is used just when the picture lies
    // there.
    if (background_ != nullptr) weaponPicture_->setPosition(Vec2(393, 435));
    LayoutUtil::layoutParentLeftTop(thumbGroup_, notch ? 84 : 20, -60);
    LayoutUtil::layoutBottom(titlePlate_, weaponPicture_, -10, -20);
    if (background_ != nullptr) {
        // The picture lies in the scene's background; the plate follows it in this screen's space.
        const Vec2 world = weaponPicture_->convertToWorldSpace(Vec2(weaponPicture_->getContentSize().width / 2, 0));
        // World space is the link between the two parents, since the background may be scaled. The
        // plate is placed by its centre: with the picture's lower edge at 300 and a plate 80 high
        // it gets 300 - 20 - 40 = 240, which leaves 20 between them.
        const Vec2 local = convertToNodeSpace(world);
        titlePlate_->setPosition(
            Vec2(titlePlate_->getPositionX(), local.y - 20 - titlePlate_->getContentSize().height / 2));
    }
    // Centres the plate in the space left of the research panel: a screen 1136 wide and a panel of
    // 512 give 312.
    titlePlate_->setPositionX((getContentSize().width - researchPanel_->getContentSize().width) * 0.5f);
    LayoutUtil::layoutParentCenter(nameLabel_);
    LayoutUtil::layoutRight(evolutionLabel_, nameLabel_, 12,
                            static_cast<int>(StringManager::getInstance()->getCurrentLanguage()) == 0 ? 3 : 0);
    LayoutUtil::layoutParentLeftTop(tabBacking_, 0, 0);
    tabBacking_->setPositionX(titlePlate_->getPositionX());
    LayoutUtil::layoutParentCenter(tabBar_);
    LayoutUtil::layoutParentRightTop(researchPanel_, notch ? -64 : 0, 0);
    LayoutUtil::layoutTop(unlockBox_, titlePlate_, 0, 170);
    LayoutUtil::layoutParentRight(infoButton_, -20, 0);
    LayoutUtil::layoutTop(descriptionPanel_, titlePlate_, 0, 10);
    LayoutUtil::layoutParentTop(descriptionLabel_, 0, -10);
    LayoutUtil::layoutCenter(unlockText_, unlockBox_);
}

void ResearchScreen::onWeaponUpdate() { loadData(thumbGroup_->getSelectedWeaponId()); }

// Plays the shine at the moment of unlocking. loadData would not do it, since it shines just when
// the model changes.
void ResearchScreen::onWeaponUnlock() { weaponPicture_->startShine(3, 1, 0.15f); }

void ResearchScreen::loadData(int weaponId) {
    researchPanel_->loadData(weaponId);
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId);
    // For an unknown weapon the research panel has already been given the id, but the rest of the
    // screen keeps showing the previous one.
    if (weapon == nullptr) return;
    const int id = weapon->getItemId();
    const int model = WeaponMgr::getModelId(id, weapon->getSkin());
    StringManager* strings = StringManager::getInstance();
    nameLabel_->setString(strings->getWeaponName(id));
    evolutionLabel_->setString(weapon->getEvoLv() != 0 ? "+" + std::to_string(weapon->getEvoLv()) : "");
    descriptionLabel_->setString(strings->getWeaponDesc(id));
    const bool locked = WeaponMgr::isLock(weapon->getLevel());
    // The picture, the shine and the closing of the accessory panel depend on a new model. An
    // update of the weapon already shown, such as a new level, therefore leaves an open accessory
    // panel alone.
    if (model != shownModelId_) {
        shownModelId_ = model;
        ResearchDrawing::showPicture(weaponPicture_, this, ResourceClass::getWeaponShow(model));
        if (!locked) weaponPicture_->startShine(3, 1, 0.15f);
        removeAccessory();
    }
    const int unlockStage = WeaponMgr::getUnlockStageId(weaponId);
    // A locked weapon shows the unlock box when its stage is -1 and the stage text when the stage
    // is positive; with 0 neither is shown. For stage 12 the "#" in the text becomes 12.
    unlockBox_->setVisible(locked && unlockStage == -1);
    unlockText_->setVisible(locked && unlockStage > 0);
    if (locked) {
        unlockBox_->loadData(weaponId);
        ResearchDrawing::setGrey(weaponPicture_, true);
        unlockText_->setString(StringManager::replace(strings->getString(TextDefine::COMPETE_ZONE_TO_UNLOCK),
                                                      std::to_string(unlockStage), "#", 1));
    } else {
        // The same sprite serves locked and unlocked weapons, so the grey must be taken off as
        // well as put on.
        ResearchDrawing::setGrey(weaponPicture_, false);
    }
    // A locked weapon shows its description without a tap. Its info button is hidden, and
    // onTouchBegan then refuses touches.
    descriptionPanel_->setVisible(locked);
    infoButton_->setVisible(!locked);
    // The new name and texts have other sizes, so the parts placed beside them must move.
    layout();
}

void ResearchScreen::onAccessory() {
    UIDataCache* cache = UIDataCache::getInstance();
    auto* panel = dynamic_cast<AccessoryInfoPanel*>(cache->getAccessoryPanel());
    // A panel still in the cache is reused and just told to update; a new one is built and placed
    // only when there is none.
    if (panel == nullptr) {
        panel = engine::createAutoreleased<AccessoryInfoPanel>();
        if (panel == nullptr) return;
        panel->setName("accessory_panel");
        addChild(panel, 1);
        LayoutUtil::layout(panel, 1, 0, researchPanel_, 0, 0, false, 0, 0);
    }
    panel->updateType();
    cache->setAccessoryPanel(panel);
    // The panel lies over the weapon's picture and name plate: they step aside while it is open.
    showWeaponStage(false);
    // The check runs from an action and not inside this event handler. By then the cache holds the
    // panel, so its buttons can be offered to the tutorial.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0), engine::CallFunc::create([this] { checkTutorial(); })}));
}

void ResearchScreen::removeAccessory() {
    UIDataCache* cache = UIDataCache::getInstance();
    auto* panel = dynamic_cast<AccessoryInfoPanel*>(cache->getAccessoryPanel());
    // Cleared before the exit action starts, so a request to open during that action builds a new
    // panel and does not pick up the leaving one. With no panel open, this method just shows the
    // picture and plate again.
    cache->setAccessoryPanel(nullptr);
    if (panel != nullptr) panel->startExitAction();
    showWeaponStage(true);
}

void ResearchScreen::showWeaponStage(bool shown) {
    weaponPicture_->setVisible(shown);
    titlePlate_->setVisible(shown);
}

// Flips the description. A press on the info button turns it on and the release turns it off, so
// the text stays for as long as the finger is down.
void ResearchScreen::onWeaponDesc() {
    descriptionShown_ = !descriptionShown_;
    descriptionPanel_->setVisible(descriptionShown_);
}

void ResearchScreen::onFullShow() {
    // A second slide during the first would add its relative moves to the running ones and leave
    // the parts in the wrong place. onResumeShow has the same guard.
    if (fullView_ || showMoving_) return;
    slideShow(true);
}

void ResearchScreen::onResumeShow() {
    if (!fullView_ || showMoving_) return;
    slideShow(false);
}

// Moves the top bar up, the thumbnails left and the research panel right, or all of them back. The
// moves are relative, so the way back must use the same distances with the other sign: a panel 512
// wide goes +512 and later -512.
void ResearchScreen::slideShow(bool out) {
    constexpr float kDuration = 0.5f;
    constexpr float kFullScale = 1.3f;
    const float sign = out ? 1.0f : -1.0f;
    showMoving_ = true;
    if (topBar_ != nullptr) {
        topBar_->runAction(engine::MoveBy::create(kDuration, Vec2(0, sign * topBar_->getContentSize().height)));
    }
    thumbGroup_->runAction(
        engine::MoveBy::create(kDuration, Vec2(-sign * (thumbGroup_->getContentSize().width + 20), 0)));
    researchPanel_->runAction(
        engine::MoveBy::create(kDuration, Vec2(sign * researchPanel_->getContentSize().width, 0)));
    if (background_ != nullptr) {
        // The background keeps its fit to a wide screen: it grows from and returns to that scale.
        if (out) {
            // Read on the way out only, because on the way back the background already has the
            // enlarged scale. A stored 1.2 grows to 1.2 * 1.3 = 1.56 and returns to 1.2.
            backgroundScaleX_ = background_->getScaleX();
            backgroundScaleY_ = background_->getScaleY();
        }
        const float factor = out ? kFullScale : 1.0f;
        background_->runAction(
            engine::ScaleTo::create(kDuration, backgroundScaleX_ * factor, backgroundScaleY_ * factor));
    }
    // The state changes after the same time as the moves take. Until then showMoving_ stays set
    // and blocks both onFullShow and onResumeShow.
    runAction(engine::Sequence::create({engine::DelayTime::create(kDuration), engine::CallFunc::create([this, out] {
                                            fullView_ = out;
                                            showMoving_ = false;
                                        })}));
}

// Maps towers to tab 1 and cannons to tab 0. A call for the group already selected does nothing.
void ResearchScreen::onChangeWeapon(bool towers) {
    const int group = towers ? 1 : 0;
    if (tabBar_->getSelectedIndex() != group) tabBar_->selected(group, false);
}

void ResearchScreen::onEnter() {
    Node::onEnter();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    // The events are registered with this screen as owner, so onExit can drop them with one call.
    events->addEvent(
        EventDef::UI_updateWeapon, [this](engine::EventCustom*) { onWeaponUpdate(); }, this);
    events->addEvent(
        EventDef::UI_updateWeaponUnlock, [this](engine::EventCustom*) { onWeaponUnlock(); }, this);
    events->addEvent(
        EventDef::UI_equipAccessoryOpen, [this](engine::EventCustom*) { onAccessory(); }, this);
    events->addEvent(
        EventDef::UI_equipAccessoryClose, [this](engine::EventCustom*) { removeAccessory(); }, this);
    checkTutorial();
    initEvents();
    const float width = researchPanel_->getContentSize().width;
    // The panel starts one width to the right and is moved back by the same amount, so it ends
    // where layout had put it.
    researchPanel_->setPosition(researchPanel_->getPosition() + Vec2(width, 0));
    researchPanel_->runAction(UIActionMgr::createEnterMoveAction(Vec2(-width, 0)));
}

void ResearchScreen::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    // The accessory panel is a child of this screen and goes with it, so the shared cache must not
    // keep pointing at it.
    UIDataCache::getInstance()->setAccessoryPanel(nullptr);
    if (listener_) engine::EventDispatcher::getInstance().removeListener(listener_.get());
    listener_.reset();
    Node::onExit();
}

void ResearchScreen::initEvents() {
    // Keeps a single listener however often this is called. onExit empties the field, so the next
    // onEnter makes a new one.
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    // A touch accepted by onTouchBegan is not passed on to listeners behind this one. A refused
    // touch goes on to them and brings no onTouchEnded here.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener_->onTouchEnded = [this](engine::Touch*, engine::Event*) { onTouchEnded(); };
    engine::EventDispatcher::getInstance().addNodeListener(listener_, this);
}

bool ResearchScreen::onTouchBegan(engine::Touch* touch) {
    if (!infoButton_->isVisible()) return false;
    // The button's box is given in the space of its parent, the title plate, so the touch is
    // converted into that space.
    const Vec2 point = titlePlate_->convertToNodeSpace(touch->getLocation());
    const engine::Rect box = infoButton_->getBoundingBox();
    // The touch area is twice the button's width and height around the same centre, which makes a
    // small button easier to hit. A box of 40 by 40 centred at (100, 50) accepts x from 60 to 140
    // and y from 10 to 90.
    const engine::Rect doubled(box.getMidX() - box.size.width, box.getMidY() - box.size.height, 2 * box.size.width,
                               2 * box.size.height);
    if (!doubled.containsPoint(point)) return false;
    onWeaponDesc();
    return true;
}

void ResearchScreen::onTouchEnded() {
    if (descriptionShown_) onWeaponDesc();
}

// Offers this screen's buttons to a running tutorial, on entering and again once the accessory
// panel has opened. Without a tutorial dialog it does nothing.
void ResearchScreen::checkTutorial() {
    auto* dialog = dynamic_cast<TutorialDialog*>(UiServices::getTutorialNode());
    if (dialog == nullptr) return;
    SceneManager* scenes = SceneManager::getInstance();
    ResearchTutorialTargets targets;
    // Leaves the towers tab if that one is open; on the cannons tab it has no effect.
    targets.selectCannons = [this] {
        if (tabBar_->getSelectedIndex() == 1) tabBar_->selected(0, false);
    };
    targets.weaponUpgrade = researchPanel_->getWeaponUpgradeNode();
    targets.skillTab = researchPanel_->getTabSkillNode();
    targets.skillUpgrade = researchPanel_->getSkillUpgradeNode();
    targets.towerTab = tabBar_->getTab(1);
    targets.back = topBar_ != nullptr ? topBar_->getBackButton() : nullptr;
    targets.firstAccessory = researchPanel_->getFirstAccessoryNode();
    // These targets exist only while the accessory panel is open, which is why the targets are
    // gathered anew on each call.
    if (auto* panel = dynamic_cast<AccessoryInfoPanel*>(UIDataCache::getInstance()->getAccessoryPanel())) {
        targets.accessoryUnlock = panel->getUnlockNode();
        targets.accessoryEquip = panel->getEquipNode();
        targets.accessoryResearch = panel->getResearchNode();
    }
    // Three outcomes follow: wait leaves the tutorial untouched, an empty append ends it, and
    // otherwise the given nodes are added and it resumes.
    const ResearchTutorialStep step = ResearchTutorial::next(dialog->getGroupId(), dialog->getFocusIndex(), targets);
    if (step.wait) return;
    if (step.append.empty()) {
        scenes->releaseTutorial();
        return;
    }
    TutorialDialog::FocusNodes nodes = dialog->getFocusNodes();
    TutorialDialog::FocusNodes extended = nodes;
    // Added at the end, so the nodes already in the list keep their positions.
    extended.insert(extended.end(), step.append.begin(), step.append.end());
    dialog->setFocusNodes(extended);
    for (engine::Node* node : nodes) node->release();
    scenes->resumeTutorial();
}
