#pragma once
// One named number of a panel: the attribute's name on a head plate, the number in a box to its
// right. The number counts towards a new value frame by frame.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LabelEx;
class NumberLabel;

class AttributeNode : public engine::Node {
public:
    enum Style { STYLE_NORMAL = 0, STYLE_LARGE = 1 };

    // Divisor 0 shows the number unchanged; any other value shows number / divisor through the
    // format ("%.1fh" with 2 reads half hours as hours). Auto-released, or null.
    static AttributeNode* create(const std::string& head, Style style, const char* format, float divisor);
    static AttributeNode* create(int textId, Style style, const char* format, float divisor);

    AttributeNode(const std::string& head, Style style, const char* format, float divisor)
        : style_(style), format_(format), head_(head), divisor_(divisor) {}
    ~AttributeNode() override;

    bool init() override;
    void setNumber(int value);
    // Keeps the head plate and stretches the number box to the rest of the width.
    void setContentSize(const engine::Size& size) override;
    void layout();

    NumberLabel* getNumberLabel() const { return numberLabel_; }
    LabelEx* getHeadLabel() const { return headLabel_; }
    engine::Scale9Sprite* getNumberBox() const { return numberBox_; }
    engine::Sprite* getHeadPlate() const { return headPlate_; }

private:
    NumberLabel* numberLabel_ = nullptr;
    LabelEx* headLabel_ = nullptr;
    engine::Scale9Sprite* numberBox_ = nullptr;
    engine::Sprite* headPlate_ = nullptr;
    Style style_;
    const char* format_;
    std::string head_;
    float divisor_;
};
