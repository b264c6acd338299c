#include "ui/MineSlider.h"

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"

using namespace engine;

MineSlider::~MineSlider() { ResourceManager::getInstance()->releaseResources(this); }

bool MineSlider::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    Sprite* chute = resources->createSprite(this, TexturesConst::MINE_SLIDER_CHUTE);
    Sprite* block = resources->createSprite(this, TexturesConst::MINE_SLIDER_BLOCK);
    if (chute == nullptr || block == nullptr) return false;
    slider_ = Slider::create(chute, nullptr, block);
    minus_ =
        HighlightButton::create(TexturesConst::MINE_SLIDER_MINUS, [this](Ref*) { changePercent(getPercent() - 1); });
    plus_ = HighlightButton::create(TexturesConst::MINE_SLIDER_PLUS, [this](Ref*) { changePercent(getPercent() + 1); });
    if (slider_ == nullptr || minus_ == nullptr || plus_ == nullptr) return false;
    slider_->setMaxPercent(0);
    slider_->setEventCallback([this](Ref*, SliderEventType type) {
        if (callback_) callback_(this, type);
    });
    const Size bar = slider_->getContentSize();
    const float width = bar.width + minus_->getContentSize().width + plus_->getContentSize().width + 20;
    setContentSize(Size(width, std::max(bar.height, minus_->getContentSize().height)));
    addChild(slider_);
    Menu* menu = Menu::create({minus_, plus_});
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    LayoutUtil::layoutParentCenter(slider_, 0, 0);
    LayoutUtil::layoutParentLeft(minus_, 0, 0);
    LayoutUtil::layoutParentRight(plus_, 0, 0);
    return true;
}

int MineSlider::getPercent() const { return slider_->getPercent(); }

void MineSlider::setPercent(int value) { slider_->setPercent(value); }

void MineSlider::changePercent(int value) {
    slider_->setPercent(value);
    if (callback_) callback_(this, SliderEventType::PercentChanged);
}

void MineSlider::setMaxPercent(int maxValue) { slider_->setMaxPercent(maxValue); }

int MineSlider::getMaxPercent() const { return slider_->getMaxPercent(); }
