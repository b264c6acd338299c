/*
 * Sends a typed code to the server and shows the answer. onOK passes the text to
 * CommonServerService and turns the input off; the answer comes back as a custom event, and
 * onEventGiftCode turns the input on again and shows rewards or a toast. The event is listened for
 * only while the popup is in the scene. Frame, title and buttons come from CommonPopup, so its
 * init, layout, onEnter and onExit have to run as well.
 */
#include "screens/home/RedeemPopup.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/core/EventCustom.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"
#include "scenes/SceneManager.h"

using namespace engine;

namespace {

constexpr int CODE_ACCEPTED = 0;
constexpr int CODE_INVALID = 1;
constexpr int CODE_USED = 2;

}  // namespace

RedeemPopup::~RedeemPopup() { ResourceManager::getInstance()->releaseResources(this); }

bool RedeemPopup::init() {
    // The base init runs first, because the later steps add their nodes to its infoBg_.
    if (!CommonPopup::init() || !initBackground() || !initLabels() || !initItems()) return false;
    layout();
    return true;
}

bool RedeemPopup::initBackground() {
    CommonPopup::setContentSize(Size(600, 400));
    // The buttons belong to the base class and are treated as optional throughout this class.
    if (okButton_ != nullptr) {
        okButton_->setText(StringManager::getInstance()->getString(TextDefine::OK), 2, 30, 0xFFFFFF, Vec2());
        okButton_->setName("ok");
    }
    if (closeButton_ != nullptr) closeButton_->setName("close");
    return true;
}

bool RedeemPopup::initLabels() {
    setTitle(StringManager::getInstance()->getString(TextDefine::GIFT));
    prompt_ = LabelManager::createLabel(TextDefine::ENTER_GIFT_CODE, 0, 30, Color3B(255, 255, 236), false);
    if (prompt_ == nullptr) return false;
    infoBg_->addChild(prompt_);
    return true;
}

bool RedeemPopup::initItems() {
    Scale9Sprite* field = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (field == nullptr) return false;
    editBox_ = EditBox::create(Size(407, 34), field);
    if (editBox_ == nullptr) return false;
    editBox_->setDelegate(this);
    editBox_->setFont("Arial", 24);
    // The edit box enforces the length, and onOK sends the text without checking it again.
    editBox_->setMaxLength(MAX_CODE_LENGTH);
    editBox_->setInputMode(EditBoxInputMode::SingleLine);
    editBox_->setName("gift_code");
    infoBg_->addChild(editBox_);
    return true;
}

void RedeemPopup::layout() {
    CommonPopup::layout();
    if (prompt_ == nullptr || editBox_ == nullptr) return;
    LayoutUtil::layoutParentTop(prompt_, 0, -80);
    // Placed against the prompt, so the prompt has to be positioned first.
    LayoutUtil::layoutBottom(editBox_, prompt_, 0, -5);
    if (okButton_ != nullptr) LayoutUtil::layoutParentBottom(okButton_, 0, 22);
}

// An empty box sends nothing and leaves the input on. Otherwise the input goes off, so a second
// tap cannot send the code again before the answer arrives.
void RedeemPopup::onOK() {
    const std::string code = editBox_->getText();
    if (code.empty()) return;
    CommonServerService::getInstance()->giftcode(code);
    setInputEnable(false);
}

// Accepts each touch, wherever it lands.
bool RedeemPopup::onTouchBegan(Touch*, Event*) { return true; }

void RedeemPopup::onEnter() {
    CommonPopup::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::SYS_GIFTCODE, [this](EventCustom* event) { onEventGiftCode(event); }, this);
}

void RedeemPopup::onExit() {
    // The callback captures this, so it is removed by the same key it was added with before the
    // node leaves the scene.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    CommonPopup::onExit();
}

// Switches the box and both buttons together, so the close button does not work during a request
// either. Turning the input on also empties the box, ready for another code.
void RedeemPopup::setInputEnable(bool on) {
    editBox_->setEnabled(on);
    if (okButton_ != nullptr) okButton_->setEnabled(on);
    if (closeButton_ != nullptr) closeButton_->setEnabled(on);
    if (on) editBox_->setText("");
}

std::string RedeemPopup::answerText(const GiftCodeResult& result) {
    StringManager* strings = StringManager::getInstance();
    switch (result.result) {
        case CODE_ACCEPTED:
            return "";
        case CODE_INVALID:
            return strings->getString(TextDefine::INVALID_GIFT_CODE);
        case CODE_USED:
            return strings->getString(TextDefine::USED_GIFT_CODE);
        // Results other than 0, 1 and 2 are shown as a network error.
        default:
            return strings->getString(TextDefine::Network_error);
    }
}

void RedeemPopup::onEventGiftCode(EventCustom* event) {
    // Done before the result is looked at, so that an event without a result still gives the
    // player the input back.
    setInputEnable(true);
    // The cast is unchecked: whoever sends this event must pass a GiftCodeResult as its user data.
    const auto* result = event != nullptr ? static_cast<const GiftCodeResult*>(event->getUserData()) : nullptr;
    if (result == nullptr) return;
    SceneManager* scenes = SceneManager::getInstance();
    if (result->result == CODE_ACCEPTED) {
        // An accepted code without items shows nothing.
        if (!result->items.empty()) scenes->showRewards(result->items, nullptr);
        return;
    }
    scenes->showToarstView(answerText(*result));
}
