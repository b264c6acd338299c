/*
 * Shows an icon and a number side by side and keeps the node's size fitted to them. Changes of
 * type or number end in updateContentSize, which measures the label, resizes the node, redraws the
 * strike line and places the children. Enabling and colour only restyle the children. The setters
 * compare with stored state and return early, so init has to prepare that state for its first
 * calls.
 */
#include "ui/PriceNode.h"

#include <cmath>
#include <cstdio>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/TexturesConst.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;

namespace {
const Color3B kGrey(166, 166, 166);
}

PriceNode* PriceNode::create(float value, emPriceType type, int fontSize, int fontStyle) {
    return createAutoreleasedWith<PriceNode>(
        [&](PriceNode& node) { return node.init(value, type, fontSize, fontStyle); });
}

PriceNode::~PriceNode() { ResourceManager::getInstance()->releaseResources(this); }

std::string PriceNode::iconPath(int type) {
    switch (type) {
        case PRICE_CRYSTAL:
            return TexturesConst::CRYSTAL;
        case PRICE_BATTERY:
            return TexturesConst::BATTERY;
        case PRICE_MONEY:
            return std::string();
        default:
            return TexturesConst::COIN;
    }
}

std::string PriceNode::priceText(int number, int type) {
    if (type != PRICE_MONEY) return std::to_string(number);
    char text[32];
    // Money is counted in hundredths: 499 gives "$4.99".
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(static_cast<float>(number) / 100.0f));
    return text;
}

bool PriceNode::init(float value, int type, int fontSize, int fontStyle) {
    if (!Node::init()) return false;
    fontStyle_ = fontStyle;
    // A value that differs from the requested type, so that setPriceType below does not return
    // early and the icon and layout are set up.
    type_ = type + 1;
    label_ = LabelManager::createLabel("0", fontStyle, fontSize, textColor_, false);
    icon_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::COIN);
    line_ = DrawNode::create(2);
    if (label_ == nullptr || icon_ == nullptr || line_ == nullptr) return false;
    line_->setVisible(false);
    addChild(icon_);
    addChild(label_);
    addChild(line_);
    // The type goes before the number because setNumber formats its text by type_.
    setPriceType(type);
    // The fraction is cut off, so 4.9 shows as 4. For 0, setNumber returns at once and the label
    // keeps the "0" it was created with.
    setNumber(static_cast<int>(value));
    setDeleteEnable(false);
    return true;
}

void PriceNode::setPriceType(int type) {
    if (type == type_) return;
    type_ = type;
    const std::string path = iconPath(type);
    // Money has no picture: the old frame stays on the icon, which updateContentSize hides.
    if (!path.empty()) {
        if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) icon_->setSpriteFrame(frame);
    }
    updateContentSize();
}

void PriceNode::setNumber(int number) {
    if (static_cast<float>(number) == shownValue_) return;
    shownValue_ = static_cast<float>(number);
    label_->setString(priceText(number, type_));
    updateContentSize();
}

void PriceNode::updateContentSize() {
    // An icon 30 wide and a label 50.6 wide give 30 + 4 + 50.6 = 84.6, cut to 84. Money leaves out
    // the icon and the gap of 4, but the height still comes from the icon.
    const float iconWidth = type_ == PRICE_MONEY ? 0.0f : icon_->getContentSize().width + 4;
    const float width = std::trunc(label_->getBoundingBox().size.width + iconWidth);
    const float height = std::trunc(icon_->getContentSize().height);
    // Set before the children are placed, since they are laid out against this node's size.
    Node::setContentSize(Size(width, height));
    // Cleared first, because a draw node keeps its earlier segments and an old, longer line would
    // remain.
    line_->clear();
    line_->drawSegment(Vec2(0, 0), Vec2(width, 0), 1, Color4F(0.99f, 0.1f, 0.14f, 1.0f));
    icon_->setVisible(type_ != PRICE_MONEY);
    LayoutUtil::layoutParentLeft(icon_, 0, 0);
    LayoutUtil::layoutParentRight(label_, 0, fontStyle_ == 0 ? 2 : 0);
    LayoutUtil::layoutParentLeft(line_, 0, -2);
}

void PriceNode::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        icon_->setGLProgramState(nullptr);
        label_->setColor(textColor_);
    } else {
        GLProgram* grey = ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP);
        // Without the grey program the icon keeps its normal look and only the label turns grey.
        icon_->setGLProgramState(grey != nullptr ? GLProgramState::create(grey) : nullptr);
        label_->setColor(kGrey);
    }
}

void PriceNode::setDeleteEnable(bool enabled) {
    if (enabled == strike_) return;
    strike_ = enabled;
    line_->setVisible(enabled);
}

void PriceNode::setColor(const Color3B& color) {
    Node::setColor(color);
    // Remembered so that setEnabled(true) can bring it back after the grey. A colour set before
    // init is used when the label is created.
    textColor_ = color;
    if (label_ != nullptr) label_->setColor(color);
}

void PriceNode::enableOutline() {
    label_->enableOutline(Color4B(0, 0, 0, 255), 1);
    label_->setAdditionalKerning(-1);
    label_->setString(label_->getString());
}
