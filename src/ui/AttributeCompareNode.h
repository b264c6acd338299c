#pragma once
// A named value with the change the next level, star or evolution brings: the name on a head
// plate, then, right-aligned in the number box, the current value, the signed change (green for
// better, red for worse) and a unit.

#include <string>

#include "engine/core/Node.h"
#include "ui/AttributeNode.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LabelEx;

class AttributeCompareNode : public engine::Node {
public:
    static constexpr int BETTER_COLOR = 0x66CC00;
    static constexpr int WORSE_COLOR = 0xFF3333;

    // Auto-released, or null.
    static AttributeCompareNode* create(int textId, AttributeNode::Style style);
    explicit AttributeCompareNode(AttributeNode::Style style) : style_(style) {}
    ~AttributeCompareNode() override;

    bool init(int textId);
    void setContentSize(const engine::Size& size) override;
    void layout();

    // The current value alone; the unit stays.
    void load(const std::string& current);
    void load(const std::string& current, const std::string& change, const std::string& tail);
    // Whole numbers; the unit is cleared.
    void load(int current, int next, const std::string& tail);
    // One decimal; with lowerIsBetter a rise is shown red.
    void load(float current, float next, const std::string& tail, bool lowerIsBetter);

    LabelEx* getCurrentLabel() const { return current_; }
    LabelEx* getChangeLabel() const { return change_; }
    LabelEx* getHeadLabel() const { return head_; }
    LabelEx* getTailLabel() const { return tail_; }
    engine::Scale9Sprite* getNumberBox() const { return numberBox_; }
    engine::Sprite* getHeadPlate() const { return headPlate_; }

private:
    LabelEx* current_ = nullptr;
    LabelEx* change_ = nullptr;
    LabelEx* head_ = nullptr;
    LabelEx* tail_ = nullptr;
    engine::Scale9Sprite* numberBox_ = nullptr;
    engine::Sprite* headPlate_ = nullptr;
    AttributeNode::Style style_;
};
