/*
 * Builds a slider with a minus and a plus button beside it and passes value changes to one stored
 * callback. The children are made in init, and the value methods use them unchecked, so init must
 * have succeeded first. Drags reach the callback through the slider itself. The buttons and
 * changePercent set the value first and then report it through postPercentChangedEvent, so the
 * callback can read the new value.
 */
#include "ui/MineSlider.h"

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "engine/core/Menu.h"

using namespace engine;

MineSlider::~MineSlider() = default;

bool MineSlider::init() {
    if (!Node::init()) return false;
    slider_ = Slider::createFromFiles(TexturesConst::MINE_SLIDER_CHUTE, TexturesConst::MINE_SLIDER_BLOCK, "", "",
                                      TexturesConst::MINE_SLIDER_CHUTE);
    plus_ = HighlightButton::create(TexturesConst::MINE_SLIDER_PLUS, [this](Ref*) { onPlus(); });
    minus_ = HighlightButton::create(TexturesConst::MINE_SLIDER_MINUS, [this](Ref*) { onMinus(); });
    if (slider_ == nullptr || plus_ == nullptr || minus_ == nullptr) return false;
    addChild(slider_);
    Menu* menu = Menu::create({plus_, minus_});
    if (menu == nullptr) return false;
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    // The slider is placed first because both buttons are laid out against it.
    LayoutUtil::layoutParentCenter(slider_, 0, 0);
    LayoutUtil::layoutLeft(minus_, slider_, -10, 0);
    LayoutUtil::layoutRight(plus_, slider_, 10, 0);
    return true;
}

int MineSlider::getPercent() const { return slider_->getPercent(); }

void MineSlider::setPercent(int value) { slider_->setPercent(value); }

void MineSlider::changePercent(int value) {
    slider_->setPercent(value);
    postPercentChangedEvent();
}

void MineSlider::setMaxPercent(int maxValue) {
    slider_->setMaxPercent(maxValue);
    // Setting the current value again fits it to the new maximum: 80 becomes 50 when the maximum
    // drops to 50.
    slider_->setPercent(slider_->getPercent());
}

int MineSlider::getMaxPercent() const { return slider_->getMaxPercent(); }

void MineSlider::setSliderCallback(const Callback& callback) {
    callback_ = callback;
    // The slider gets the callback for drags; the copy in callback_ serves the buttons and
    // changePercent.
    slider_->setEventCallback(callback);
}

void MineSlider::setEnabled(bool enabled) {
    plus_->setEnabled(enabled);
    minus_->setEnabled(enabled);
    slider_->setEnabled(enabled);
}

void MineSlider::onPlus() {
    slider_->setPercent(getPercent() + 1);
    // Posted without comparing old and new values, so a press at the maximum is reported too.
    postPercentChangedEvent();
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
}

void MineSlider::onMinus() {
    slider_->setPercent(getPercent() - 1);
    postPercentChangedEvent();
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS, false);
}

void MineSlider::postPercentChangedEvent() {
    if (callback_) callback_(slider_, SliderEventType::PercentChanged);
}
