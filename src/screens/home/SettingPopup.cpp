/*
 * Builds the settings panel and writes each change straight back to the saved data. init creates
 * background, buttons, profile and rows in that order, as each step adds to nodes made earlier,
 * then fills them with updateData and positions them with layout. Toggles and the name box store
 * the new value first and then refresh or announce it, so the widgets follow the saved data.
 * Login, logout and head events refresh the popup while it is in the scene. Taps on the VIP badge
 * and the medal go through a touch listener, while the buttons go through menus.
 */
#include "screens/home/SettingPopup.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpriteButton.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Menu.h"
#include "engine/core/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"
#include "platform/PlatformApple.h"
#include "platform/PlatformFacebook.h"
#include "screens/home/HeadPopup.h"
#include "screens/home/HeadSprite.h"
#include "screens/home/HonorDetailView.h"
#include "screens/home/LanguageComboBox.h"
#include "screens/home/MetalItem.h"
#include "screens/home/PlayerNameRules.h"
#include "screens/home/RedeemPopup.h"
#include "screens/home/VipBadge.h"
#include "screens/home/VipDetailView.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

// Compared with the saved login type to decide between logging out and logging in.
constexpr int LOGIN_FACEBOOK = 1;
constexpr int LOGIN_APPLE = 3;

// Returns a new sprite on each call, since a node can have only one parent. The info panel, the
// rows and the name box each take one and set their own size.
Scale9Sprite* numberBackground() {
    return UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
}

// Creates the popup and hands it to PopupMgr; if creation fails, the settings stay as they are.
template <class T>
void openOverlay() {
    if (T* popup = createAutoreleased<T>()) PopupMgr::getInstance()->addPopup(popup, true);
}

}  // namespace

SettingPopup::~SettingPopup() {
    // The edit box is reference counted and may live longer than this popup, so its pointer back
    // to the popup is cleared first.
    if (nameBox_ != nullptr) nameBox_->setDelegate(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool SettingPopup::init() {
    if (!PopupBase::init()) return false;
    setName("settings_popup");
    // The order matters: the buttons and rows are added to info_ from initBackground, and
    // initProfile puts the head on headButton_ from initButtons. The first failure stops the
    // chain.
    if (!initBackground() || !initButtons() || !initProfile() || !initControl()) return false;
    initEvents();
    // Texts are set before layout, because the width of a label can affect where it ends up.
    updateData();
    layout();
    return true;
}

// Makes a row with a caption plate at its left end. Only a missing background gives null; without
// the plate or the label the row is still returned, just barer.
Node* SettingPopup::createItemNode(int textId, const Size& size) {
    Scale9Sprite* row = numberBackground();
    if (row == nullptr) return nullptr;
    row->setPreferredSize(size);
    // The plate is requested with the row as owner, not the popup.
    if (Sprite* head = ResourceManager::getInstance()->createSprite(row, TexturesConst::SETTING_LABEL_HEAD_BG)) {
        row->addChild(head);
        LayoutUtil::layoutParentLeft(head, 2, 0);
        if (LabelEx* label = LabelManager::createLabel(textId, 0, 24, 0xFFFFEC, false)) {
            label->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
            head->addChild(label);
            // Captions differ in length between languages, so the label is fitted to the plate
            // less 10: a plate 110 wide leaves 100 for the text.
            UIHelper::fitWidth(label, head->getContentSize().width - 10);
            LayoutUtil::layoutParentLeft(label, 6, 0);
        }
    }
    return row;
}

// Draws one of the two looks of a switch. With on set, the knob sits at the left and the text is
// centred at three quarters of the width, x 105.75; otherwise the knob sits at the right and the
// text is centred at x 35.25. The text thus stays in the half that the knob leaves free.
Node* SettingPopup::createSwitchNode(bool on) {
    Node* look = Node::create();
    look->setContentSize(Size(141, 32));
    Sprite* knob = Sprite::create(TexturesConst::SETTING_SWITCH);
    LabelEx* label = LabelManager::createLabel(on ? TextDefine::ON : TextDefine::OFF, 0, 24, 0xFDB239, false);
    if (knob != nullptr) {
        look->addChild(knob);
        if (on) {
            LayoutUtil::layoutParentLeft(knob, 2, 1);
        } else {
            LayoutUtil::layoutParentRight(knob, -2, 1);
        }
    }
    if (label != nullptr) {
        label->enableOutline(Color4B(0, 0, 0, 255), 1);
        look->addChild(label);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(141 * (on ? 0.75f : 0.25f), 16));
    }
    return look;
}

MenuItemToggle* SettingPopup::createSwitchButton(std::function<void()> callback) {
    MenuItemImage* first = MenuItemImage::create(createSwitchNode(true), nullptr, nullptr);
    MenuItemImage* second = MenuItemImage::create(createSwitchNode(false), nullptr, nullptr);
    if (first == nullptr || second == nullptr) return nullptr;
    // The callback is captured by value because the toggle keeps the lambda after this method has
    // returned. An empty callback is allowed and does nothing.
    return MenuItemToggle::create({first, second}, [callback](Ref*) {
        if (callback) callback();
    });
}

bool SettingPopup::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::COMMON_POPUP_BG, 460, 128, 244, 75, 190, 25);
    info_ = numberBackground();
    close_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](Ref*) { onClose(); });
    title_ = LabelManager::createLabel(TextDefine::SETTING, 0, 30, 0xFFF5A6, false);
    if (background_ == nullptr || info_ == nullptr || close_ == nullptr || title_ == nullptr) return false;
    background_->setPreferredSize(Size(668, 430));
    // Taken after the preferred size is set, so that the popup gets the stretched size and not
    // that of the picture.
    setContentSize(background_->getContentSize());
    addChild(background_);
    info_->setPreferredSize(Size(642, 340));
    background_->addChild(info_);
    close_->setName("close");
    Menu* closeMenu = Menu::create({close_});
    close_->setTouchScale(2.0f);
    // The menu has the size of its parent and sits at its origin, so a button placed within the
    // menu has the same coordinates as a sibling of the menu. layout depends on this when it puts
    // the close button in the corner.
    closeMenu->setContentSize(background_->getContentSize());
    closeMenu->setPosition(0, 0);
    // Drawn above the info panel, which is added at the default order.
    background_->addChild(closeMenu, 1);
    title_->enableOutline(Color4B(0, 0, 0, 255), 1);
    background_->addChild(title_);
    return true;
}

// Creates the items that react through a menu: head button, login button and the two switches.
// They are gathered in one menu on the info panel.
bool SettingPopup::initButtons() {
    headButton_ = HighlightButton::create(TexturesConst::PLAYER_HEAD_BG, [this](Ref*) { onHead(); });
    facebook_ =
        SpriteButton::create([this](Ref*) { onFb(); }, TextDefine::SIGN_IN_WITH_FB, this, TexturesConst::SETTING_FB_BTN,
                             TexturesConst::SETTING_FB_BTN_DOWN, TexturesConst::SETTING_FB_BTN_DISABLE, 15, 200);
    sound_ = createSwitchButton([this] { onSound(); });
    music_ = createSwitchButton([this] { onMusic(); });
    if (headButton_ == nullptr || facebook_ == nullptr || sound_ == nullptr || music_ == nullptr) return false;
    headButton_->setName("head");
    facebook_->getBtn()->setName("facebook");
    sound_->setName("sound");
    music_->setName("music");
    // facebook_ is a wrapper, and the item it holds is what goes into the menu. Naming and layout
    // therefore use getBtn as well.
    Menu* menu = Menu::create({facebook_->getBtn(), headButton_, music_, sound_});
    // Matches the info panel, so that layout can line up the switches in the menu with rows that
    // are direct children of the panel.
    menu->setContentSize(info_->getContentSize());
    menu->setPosition(0, 0);
    info_->addChild(menu, 1);
    return true;
}

bool SettingPopup::initProfile() {
    ResourceManager* resources = ResourceManager::getInstance();
    profile_ = resources->createSprite(this, TexturesConst::SETTING_PROFILE);
    vip_ = createAutoreleased<VipBadge>();
    medal_ = createAutoreleased<MetalItem>();
    head_ = createAutoreleased<HeadSprite>();
    Sprite* change = resources->createSprite(this, TexturesConst::CHANGE_HEAD);
    // The change picture is not tested here because it is optional: without it the head button
    // still works.
    if (profile_ == nullptr || vip_ == nullptr || medal_ == nullptr || head_ == nullptr) return false;
    info_->addChild(profile_);
    vip_->setName("vip");
    info_->addChild(vip_);
    medal_->setName("medal");
    medal_->setScale(0.5f);
    // The medal is a child of the profile sprite, not of the info panel, so layout and the touch
    // test handle it in the sprite's own space.
    profile_->addChild(medal_);
    medal_->loadData(saverOf<PlayerSaver>()->getHonorLevel());
    if (change != nullptr) {
        headButton_->addChild(change, 2);
        LayoutUtil::layoutParentRightBottom(change, -3, 3);
    }
    // The head is a child of the button, so it moves with the button when layout places it.
    headButton_->addChild(head_);
    RedDotMgr::getInstance()->addHeadIconDot(head_, 0, 0);
    return true;
}

bool SettingPopup::initControl() {
    musicRow_ = createItemNode(TextDefine::Music, Size(242, 36));
    soundRow_ = createItemNode(TextDefine::Sound, Size(242, 36));
    languageRow_ = createItemNode(TextDefine::Language, Size(508, 36));
    nameRow_ = createItemNode(TextDefine::Name, Size(508, 36));
    userIdRow_ = createItemNode(TextDefine::UID, Size(508, 36));
    language_ = createAutoreleased<LanguageComboBox>();
    Scale9Sprite* boxBackground = numberBackground();
    userId_ = LabelManager::createLabel(std::string(), 0, 24, 0xFFFFEC, false);
    // Tested together before the first row is added, so a failure leaves no half-filled panel.
    if (musicRow_ == nullptr || soundRow_ == nullptr || languageRow_ == nullptr || nameRow_ == nullptr ||
        userIdRow_ == nullptr || language_ == nullptr || boxBackground == nullptr || userId_ == nullptr)
        return false;
    for (Node* row : {musicRow_, soundRow_, languageRow_, nameRow_, userIdRow_}) info_->addChild(row);
    // Order 2 puts the language box above the rows and above the menu, which has order 1.
    info_->addChild(language_, 2);
    if (Sprite* rename = ResourceManager::getInstance()->createSprite(this, TexturesConst::ICON_RENAME)) {
        // Order 2 keeps the icon visible on top of the name box, which is added to the same row at
        // the default order.
        nameRow_->addChild(rename, 2);
        LayoutUtil::layoutParentRight(rename, -10, 0);
    }
    nameBox_ = EditBox::create(Size(407, 34), boxBackground);
    if (nameBox_ == nullptr) return false;
    nameBox_->setName("name");
    nameBox_->setDelegate(this);
    nameBox_->setFont("Arial", 24);
    // Uses the same limit as PlayerNameRules::clean, so a name that fits the box is not shortened
    // later for its character count.
    nameBox_->setMaxLength(PlayerNameRules::MAX_CHARACTERS);
    nameBox_->setInputMode(EditBoxInputMode::SingleLine);
    nameBox_->setText(saverOf<AccountSaver>()->getAnonymousName());
    nameRow_->addChild(nameBox_);
    userIdRow_->addChild(userId_);
    return true;
}

void SettingPopup::initEvents() {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan2(touch, event); };
    // Tied to the info panel, the node whose coordinates onTouchBegan2 uses first.
    EventDispatcher::getInstance().addNodeListener(listener_, info_);
}

void SettingPopup::onEnter() {
    PopupBase::onEnter();
    // The callbacks capture this and are keyed by it, so onExit can remove them all at once. The
    // name event is not needed here: editBoxReturn, which sends it, has already written the new
    // name into the box.
    CustomEventMgr* events = CustomEventMgr::getInstance();
    events->addEvent(
        EventDef::UI_PlayerHeadUpdate, [this](EventCustom*) { updateHeadSprite(); }, this);
    events->addEvent(
        EventDef::UI_AccountLogin, [this](EventCustom*) { updateData(); }, this);
    events->addEvent(
        EventDef::UI_AccountLogout, [this](EventCustom*) { updateData(); }, this);
}

void SettingPopup::onExit() {
    PopupBase::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
}

void SettingPopup::onClose() { PopupBase::onClose(); }

// Handles taps on the two pictures that are not menu items. It returns true only when it opened
// something; other touches are left to other listeners.
bool SettingPopup::onTouchBegan2(Touch* touch, Event*) {
    // Asks about the parents too, because the panel's own visible flag stays set when a node above
    // it is hidden.
    if (info_ == nullptr || !UIHelper::isVisibleParent(info_)) return false;
    const Vec2 point = info_->convertToNodeSpace(touch->getLocation());
    if (vip_->getBoundingBox().containsPoint(point)) {
        openOverlay<VipDetailView>();
        return true;
    }
    // The medal's bounding box is in the space of its parent, the profile sprite, so the touch is
    // converted a second time.
    const Vec2 inProfile = profile_->convertToNodeSpace(touch->getLocation());
    if (medal_->getBoundingBox().containsPoint(inProfile)) {
        openOverlay<HonorDetailView>();
        return true;
    }
    return false;
}

// Rewrites the widgets from the saved data; it runs at the end of init, after login or logout, and
// after a switch was tapped.
void SettingPopup::updateData() {
    // The name box is the last required widget that init creates, and an earlier failure returns
    // before it. If it exists, the others used here exist too.
    if (nameBox_ == nullptr) return;
    const PlayerSaver* player = saverOf<PlayerSaver>();
    const AccountSaver* account = saverOf<AccountSaver>();
    music_->setSelectedIndex(player->getMusic() ? 1 : 0);
    sound_->setSelectedIndex(player->getSound() ? 1 : 0);
    StringManager* strings = StringManager::getInstance();
    // The button offers logout only for a Facebook login; for other login types it offers the
    // sign-in.
    facebook_->setString(strings->getString(account->getLoginType() == LOGIN_FACEBOOK ? TextDefine::LOGOUT
                                                                                      : TextDefine::SIGN_IN_WITH_FB));
    nameBox_->setText(GameDataMgr::getInst(0)->getPlayerName());
    const int id = account->getServerUserId();
    // Ids start at 1 here: 1024 is shown as "1024", while 0 or a negative number shows the text
    // for not available.
    userId_->setString(id > 0 ? MStringUtils::toString(id) : strings->getString(TextDefine::NA));
    updateHeadSprite();
    updateVip();
}

// Separate from updateData so that a head event reloads just the icon and leaves the name box
// alone.
void SettingPopup::updateHeadSprite() {
    if (head_ != nullptr) head_->loadData(saverOf<AccountSaver>()->getAnonymousIcon());
}

void SettingPopup::updateVip() {
    if (vip_ != nullptr) vip_->setLevel(saverOf<PlayerSaver>()->getVipLevel());
}

// Cleans the typed name and saves it only if it changed. "  Rex " becomes "Rex"; text of spaces
// alone cleans to nothing, and the old name goes back into the box.
void SettingPopup::editBoxReturn(EditBox* box) {
    if (box == nullptr) return;
    AccountSaver* account = saverOf<AccountSaver>();
    const std::string old = account->getAnonymousName();
    std::string text = PlayerNameRules::clean(box->getText());
    if (text.empty()) text = old;
    // Written back even when nothing is saved, so the box shows the cleaned name and not the raw
    // input.
    box->setText(text);
    if (text == old) return;
    // The new name is stored before it is saved, sent and announced, so that the steps after it
    // find the new value.
    account->setAnonymousName(text);
    GameDataMgr::getInst(0)->save();
    CommonServerService::getInstance()->saveProfile();
    // Lets other views follow; PlayerInfoBar listens for this event and redraws its name.
    GameDataMgr::updateEvent(EventDef::UI_PlayerNameUpdate, nullptr);
}

// The state is read from the switch and stored before updateData runs. updateData sets the switch
// from the saved flag, so calling it earlier would put the switch back to the old state.
void SettingPopup::onSound() {
    const bool on = sound_->getSelectedIndex() == 1;
    SoundManager::getInstance()->setSound(on);
    saverOf<PlayerSaver>()->setSound(on);
    updateData();
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
    // Saved last, once the flag has been changed.
    GameDataMgr::getInst(0)->save();
}

// Works like onSound, with the same need to store the flag before updateData.
void SettingPopup::onMusic() {
    const bool on = music_->getSelectedIndex() == 1;
    SoundManager::getInstance()->setMusic(on);
    saverOf<PlayerSaver>()->setMusic(on);
    updateData();
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
    GameDataMgr::getInst(0)->save();
}

// Starts the login or logout and changes nothing on screen itself. The button's text follows when
// a login or logout event reaches updateData.
void SettingPopup::onFb() {
    if (saverOf<AccountSaver>()->getLoginType() == LOGIN_FACEBOOK) {
        PlatformFacebook::getInstance()->logout();
    } else {
        PlatformFacebook::getInstance()->login();
    }
}

void SettingPopup::onApple() {
    if (saverOf<AccountSaver>()->getLoginType() == LOGIN_APPLE) {
        PlatformApple::getInstance()->logout();
    } else {
        PlatformApple::getInstance()->login();
    }
}

void SettingPopup::onGiftcode() { openOverlay<RedeemPopup>(); }

void SettingPopup::onHead() { openOverlay<HeadPopup>(); }

void SettingPopup::layout() {
    // As in updateData, an existing name box means that the nodes placed below exist.
    if (nameBox_ == nullptr) return;
    LayoutUtil::layoutParentCenter(background_);
    // From here on the order counts: a node placed against another one needs that one to have its
    // final position already.
    LayoutUtil::layoutParentTop(info_, 0, -80);
    LayoutUtil::layoutParentRightTop(close_, -15, -25);
    LayoutUtil::layoutParentLeftTop(title_, 24, -12);
    LayoutUtil::layoutParentLeft(profile_, 3, 0);
    LayoutUtil::layout(headButton_, 0.5f, 1, profile_, 0.5f, 1, false, 0, -4);
    LayoutUtil::layoutParentCenter(head_);
    // The medal is placed inside its parent, a quarter of the way up the profile sprite, whereas
    // the head button above is aligned with that sprite from outside it.
    LayoutUtil::layout(medal_, 0.5f, 0.5f, profile_, 0.5f, 0.25f, true);
    LayoutUtil::layoutBottom(vip_, headButton_, 0, -10);
    // Centres the rows in the space to the right of the profile. With a panel 642 wide and a
    // profile 120 wide, that space runs from 120 to 642 with its centre at 381, which is the
    // panel's centre 321 plus 60.
    const float shift = profile_->getContentSize().width / 2;
    LayoutUtil::layoutParentTop(userIdRow_, shift, -20);
    // The rows hang in a chain, each below the one before, so moving the user id row moves the
    // rest along with it.
    LayoutUtil::layoutBottom(nameRow_, userIdRow_, 0, -20);
    LayoutUtil::layoutBottom(languageRow_, nameRow_, 0, -20);
    // Sound takes the left end of the language row and music the right end. Two rows of 242 under
    // one of 508 leave a gap of 24 between them.
    LayoutUtil::layout(soundRow_, 0, 1, languageRow_, 0, 0, false, 0, -20);
    LayoutUtil::layout(musicRow_, 1, 1, languageRow_, 1, 0, false, 0, -20);
    // The switches live in the menu, not in the rows, so they are aligned with their rows after
    // those have been placed.
    LayoutUtil::layout(music_, 1, 0.5f, musicRow_, 1, 0.5f, false);
    LayoutUtil::layout(sound_, 1, 0.5f, soundRow_, 1, 0.5f, false);
    LayoutUtil::layout(language_, 1, 0.5f, languageRow_, 1, 0.5f, false);
    // The box is 407 wide in a row of 508, which leaves 101 at the left for the caption.
    LayoutUtil::layoutParentRight(nameBox_);
    LayoutUtil::layoutParentLeft(userId_, 108, 0);
    // Placed against the language row, with enough distance to clear the sound and music rows,
    // which start 20 below it and are 36 high.
    LayoutUtil::layoutBottom(facebook_->getBtn(), languageRow_, 0, -100);
}
