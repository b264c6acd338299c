/*
 * Builds the bar in one pass: initData fills a table of captions, images, node names and callbacks
 * under the keys 0 to 4, init turns each entry into a button, and layout sets the buttons in a row
 * that runs leftwards from the bar's right side. The key ties these steps together, as it gives
 * the place in the row and picks the buttons that get a red dot. The button callbacks open a popup
 * or switch the scene; ranking first passes through HomeGates::whenOnline, and sign-in is held
 * back until its stage is reached.
 */
#include "screens/home/HomeBottomBar.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/TestConst.h"
#include "config/TextDefine.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "scenes/TestPopup.h"
#include "scenes/UIDataCache.h"
#include "screens/home/DailySignPopup.h"
#include "screens/home/HomeGates.h"
#include "screens/home/MailPopup.h"
#include "screens/home/SettingPopup.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {
void playClick() { SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false); }
}  // namespace

HomeBottomBar::~HomeBottomBar() { ResourceManager::getInstance()->releaseResources(this); }

void HomeBottomBar::initData() {
    const ButtonData entries[] = {
        {TextDefine::BTN_SETTING, [this] { onSettingCallback(); }, TexturesConst::HOME_BTN_SET, "settings"},
        {TextDefine::MAIL, [this] { onMailCallback(); }, TexturesConst::ICON_MAIL, "mail"},
        {TextDefine::RANKING, [this] { onRankCallback(); }, TexturesConst::HOME_BTN_RANK, "ranking"},
        {TextDefine::STORE, [this] { onStoreCallback(); }, TexturesConst::HOME_BTN_STORE, "store"},
        {TextDefine::SIGN_IN, [this] { onSignCallback(); }, TexturesConst::HOME_BTN_SIGN, "sign_in"},
    };
    // The array position becomes the key, so the order of the entries must agree with the keys 0,
    // 1, 3 and 4 that init looks up for the red dots: store, the fourth entry, gets key 3.
    for (int key = 0; key < 5; ++key) buttons_.emplace(key, entries[key]);
}

// A missing background fails the whole bar, while a button that cannot be created is just left
// out: it gets no entry in items_, and the later steps skip its key.
bool HomeBottomBar::init() {
    if (!Node::init()) return false;
    initData();
    background_ = UIHelper::createScale9Sprite(TexturesConst::HOME_BOTTOM_BAR_BG, 128, 96, 96, 3, 3, 3);
    if (background_ == nullptr) return false;
    addChild(background_);
    background_->setPreferredSize(Size(700, 96));
    menu_ = Menu::create();
    background_->addChild(menu_);
    menu_->setPosition(0, 0);
    StringManager* strings = StringManager::getInstance();
    for (auto& [key, data] : buttons_) {
        // The button's closure keeps its own copy of the function, so a press does not depend on
        // the entry in buttons_.
        auto callback = data.callback;
        HighlightButton* button = HighlightButton::create(data.image, [callback](Ref*) { callback(); });
        if (button == nullptr) continue;
        button->setName(data.name);
        button->setText(strings->getString(data.textId), 2, 24, 0xFFFFFF, Vec2(-2, -40));
        menu_->addChild(button);
        items_[key] = button;
    }
    // The node and the menu take the background's size before anything is laid out, because the
    // background and the buttons are placed relative to their parents.
    const Size size = background_->getContentSize();
    setContentSize(size);
    menu_->setContentSize(size);
    LayoutUtil::layoutParentCenter(background_);
    layout();
    // The test entry exists in debug mode alone. It goes into the menu but not into items_, so
    // layout and getButton do not know it.
    if (TestConst::DEBUG) {
        if (LabelEx* label = LabelManager::createLabel(std::string("Test"), 0, 30, Color3B(255, 255, 236), false)) {
            MenuItemLabel* test = MenuItemLabel::create(label, [this](Ref*) { onTest(); });
            test->setName("test");
            menu_->addChild(test);
            LayoutUtil::layoutParentLeft(test, -40, 0);
        }
    }
    RedDotMgr* dots = RedDotMgr::getInstance();
    if (HighlightButton* sign = getButton(4)) dots->addSignDot(sign, 0, 0);
    if (HighlightButton* store = getButton(3)) dots->addStoreDot(store, 0, 0);
    if (HighlightButton* mail = getButton(1)) dots->addMailDot(mail, 0, 0);
    if (HighlightButton* settings = getButton(0)) dots->addHeadIconDot(settings, 0, 0);
    return true;
}

// Each button is placed from the one before it, 130 to the left: with the first at x, the next two
// stand at x - 130 and x - 260. A hidden button is put on top of its predecessor and so uses up no
// slot; if key 1 is hidden, key 2 lands at x - 130.
void HomeBottomBar::layout() {
    HighlightButton* previous = nullptr;
    for (int key = 0; key < 5; ++key) {
        HighlightButton* button = getButton(key);
        if (button == nullptr) continue;
        if (previous == nullptr) {
            LayoutUtil::layoutParentRight(button, -55, 10);
        } else if (button->isVisible()) {
            button->setPosition(previous->getPosition() + Vec2(-130, 0));
        } else {
            LayoutUtil::layoutCenter(button, previous);
        }
        previous = button;
    }
}

// Null for an unknown key and for a button that could not be created.
HighlightButton* HomeBottomBar::getButton(int key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second;
}

void HomeBottomBar::onSettingCallback() {
    playClick();
    if (SettingPopup* popup = createAutoreleased<SettingPopup>()) PopupMgr::getInstance()->addPopup(popup, false);
}

void HomeBottomBar::onMailCallback() {
    playClick();
    if (MailPopup* popup = createAutoreleased<MailPopup>()) PopupMgr::getInstance()->addPopup(popup, false);
}

// The click sounds at once, even when a waiting popup comes first. The tab is reset inside the
// closure, so it stays untouched if the connection fails.
void HomeBottomBar::onRankCallback() {
    HomeGates::whenOnline([] {
        UIDataCache::getInstance()->setRankTabIdx(0);
        SceneManager::getInstance()->goScene(SceneManager::RANK, true);
    });
    playClick();
}

void HomeBottomBar::onStoreCallback() {
    playClick();
    SceneManager::getInstance()->goScene(SceneManager::BACKPACK, true);
}

// Below the required stage the press ends in a toast without the click sound: stage 2 is refused,
// stage 3 opens the popup.
void HomeBottomBar::onSignCallback() {
    if (HomeGates::getStageId() < SIGN_UNLOCK_STAGE) {
        HomeGates::showLockedToast(SIGN_UNLOCK_STAGE);
        return;
    }
    if (DailySignPopup* popup = createAutoreleased<DailySignPopup>()) PopupMgr::getInstance()->addPopup(popup, false);
    playClick();
}

void HomeBottomBar::onEventCallback() {
    playClick();
    SceneManager::getInstance()->goScene(SceneManager::EVENT, true);
}

void HomeBottomBar::onAchievementCallback() {
    playClick();
    SceneManager::getInstance()->goScene(SceneManager::ACHIEVEMENT, true);
}

void HomeBottomBar::onTest() {
    playClick();
    if (TestPopup* popup = TestPopup::create()) PopupMgr::getInstance()->addPopup(popup, false);
}
