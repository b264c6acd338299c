/*
 * Draws a titled row with a current value, a coloured signed change and a unit text. The numeric
 * load overloads work out the change, choose its colour and pass finished strings to the string
 * overload, which sets the labels and lays them out. Any change of the node's size goes through
 * setContentSize, which stretches the number box and places the parts again.
 */
#include "ui/AttributeCompareNode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "ui/AttributeStyleData.h"

using namespace engine;

namespace {

std::string oneDecimal(float value) {
    // The buffer bounds the text at 31 characters; anything longer is cut.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// May return null, which init checks together with the other parts.
LabelEx* valueLabel(const std::string& text, int style, int rgb) {
    LabelEx* label = LabelManager::createLabel(text, 0, AttributeStyleData::getFontSize(style), rgb, false);
    if (label != nullptr) label->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2), 0);
    return label;
}

}  // namespace

AttributeCompareNode* AttributeCompareNode::create(int textId, AttributeNode::Style style) {
    // The unique_ptr destroys the node if init fails. After success, ownership passes to the
    // autorelease pool, so a caller that keeps the node must retain it or add it to a parent.
    std::unique_ptr<AttributeCompareNode> node(new (std::nothrow) AttributeCompareNode(style));
    if (!node || !node->init(textId)) return nullptr;
    AttributeCompareNode* made = node.release();
    made->autorelease();
    return made;
}

AttributeCompareNode::~AttributeCompareNode() { ResourceManager::getInstance()->releaseResources(this); }

bool AttributeCompareNode::init(int textId) {
    if (!Node::init()) return false;
    const int s = style_;
    numberBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    headPlate_ = ResourceManager::getInstance()->createSprite(this, AttributeStyleData::getHeadBgImg(s));
    head_ = LabelManager::createLabel(textId, 0, AttributeStyleData::getFontSize(s),
                                      AttributeStyleData::getColorHead(s), false);
    current_ = valueLabel("-", s, AttributeStyleData::getColorNum(s));
    change_ = valueLabel("", s, BETTER_COLOR);
    tail_ = valueLabel("", s, 0xFDB239);
    if (numberBox_ == nullptr || headPlate_ == nullptr || head_ == nullptr || current_ == nullptr ||
        change_ == nullptr || tail_ == nullptr)
        return false;
    numberBox_->setPreferredSize(AttributeStyleData::getSize(s));
    head_->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2), 0);
    headPlate_->addChild(head_);
    numberBox_->addChild(current_);
    numberBox_->addChild(change_);
    numberBox_->addChild(tail_);
    addChild(headPlate_);
    addChild(numberBox_);
    const Size box = numberBox_->getPreferredSize();
    // Starts from the style's own box size plus the head plate. The call reaches the override
    // below, which also does the first layout, so every part must exist by now.
    setContentSize(Size(box.width + headPlate_->getContentSize().width, box.height));
    return true;
}

void AttributeCompareNode::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // A call made before init has created the parts sets only the node's size.
    if (numberBox_ == nullptr || headPlate_ == nullptr) return;
    // The head plate keeps its width and the box takes the rest: a row of 340 with a plate of 100
    // leaves 240.
    numberBox_->setPreferredSize(Size(size.width - headPlate_->getContentSize().width, size.height));
    layout();
}

void AttributeCompareNode::layout() {
    LayoutUtil::layoutParentLeft(headPlate_, 0, 0);
    LayoutUtil::layoutRight(numberBox_, headPlate_, 0, 0);
    LayoutUtil::layoutParentLeft(head_, 8, 0);
    // The value side is built from right to left: the tail at the edge, the change before it, the
    // current value before that. A longer tail therefore pushes the other two left.
    LayoutUtil::layoutParentRight(tail_, -12, 0);
    LayoutUtil::layoutLeft(change_, tail_, 0, 0);
    LayoutUtil::layoutLeft(current_, change_, 0, 0);
}

void AttributeCompareNode::load(const std::string& current) {
    current_->setString(current);
    // Clears the change but leaves the tail as the last load set it.
    change_->setString("");
    layout();
}

void AttributeCompareNode::load(const std::string& current, const std::string& change, const std::string& tail) {
    current_->setString(current);
    change_->setString(change);
    tail_->setString(tail);
    layout();
}

// Whole numbers have no unit here: the third argument is ignored and the tail is emptied. Going
// from 100 to 90 shows "100 - 10" in the worse colour.
void AttributeCompareNode::load(int current, int next, const std::string&) {
    // Computed in long long so that the difference of two distant ints cannot overflow.
    const long long d = static_cast<long long>(next) - current;
    std::string text;
    if (d != 0) text = (d < 0 ? " - " : " + ") + std::to_string(std::llabs(d));
    change_->setColor(LabelManager::getColor(d < 0 ? WORSE_COLOR : BETTER_COLOR));
    load(std::to_string(current), text, "");
}

// Works like the int version but with one decimal and a tail: 15.5 to 17.0 with "%" shows "15.5 +
// 1.5%".
void AttributeCompareNode::load(float current, float next, const std::string& tail, bool lowerIsBetter) {
    const float d = next - current;
    std::string text;
    if (d != 0) text = (d >= 0 ? " + " : " - ") + oneDecimal(std::fabs(d));
    // The sign of the text always follows the difference, while lowerIsBetter turns round only the
    // colour: a fall then counts as better. Equal values count as better too, but their change
    // text is empty.
    const bool better = d == 0 || (lowerIsBetter ? d <= 0 : d >= 0);
    change_->setColor(LabelManager::getColor(better ? BETTER_COLOR : WORSE_COLOR));
    load(oneDecimal(current), text, tail);
}
