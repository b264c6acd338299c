/*
 * Measures the text label first and sizes the panel around it, then centres both on this node,
 * which takes the panel's size. Entering the scene, not creation, starts the timer that clears
 * touchBlock_, the flag the touch listener returns for each new touch.
 */
#include "ui/ToarstView.h"

#include <algorithm>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;

ToarstView* ToarstView::create(const std::string& text) { return createAutoreleased<ToarstView>(text); }

ToarstView::~ToarstView() = default;

bool ToarstView::init() {
    if (!Node::init() || !initBackground()) return false;
    initEvents();
    layout();
    return true;
}

bool ToarstView::initBackground() {
    label_ = LabelManager::createLabel(text_, 0, 24, 0xFFFFEC, false);
    panel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (label_ == nullptr || panel_ == nullptr) return false;
    const float natural = label_->getContentSize().width;
    // Text narrower than WRAP_WIDTH keeps its own width; wider text wraps at 500 and grows in
    // height. A 700 wide text gives a 566 wide panel, while a 100 wide one is raised from 166 to
    // 400.
    label_->setDimensions(natural > WRAP_WIDTH ? WRAP_WIDTH : natural, 0);
    const Size text = label_->getContentSize();
    const Size size(std::clamp(text.width + 66, 400.0f, 600.0f), std::clamp(text.height + 66, 120.0f, 400.0f));
    panel_->setPreferredSize(size);
    setContentSize(size);
    addChild(panel_);
    addChild(label_);
    UIHelper::setCascadeOpacityEnabled(this);
    return true;
}

void ToarstView::initEvents() {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Returning false once the block is over lets the touch go on to the nodes below.
    listener_->onTouchBegan = [this](Touch*, Event*) { return touchBlock_; };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void ToarstView::layout() {
    LayoutUtil::layoutParentCenter(panel_, 0, 0);
    LayoutUtil::layoutParentCenter(label_, 0, 0);
}

void ToarstView::onEnter() {
    Node::onEnter();
    runAction(
        Sequence::create({DelayTime::create(TOUCH_BLOCK_SECONDS), CallFunc::create([this] { touchBlock_ = false; })}));
}
