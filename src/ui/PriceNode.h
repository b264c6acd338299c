#pragma once
// A price or amount: a currency icon followed by a number. It greys itself when the player
// cannot pay, shows real-money prices ("$4.99") and can carry a red strike-through line.

#include <string>

#include "engine/base/Color.h"
#include "engine/core/Node.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine
class LabelEx;

// The currency of a price display.
enum emPriceType { PRICE_COIN = 0, PRICE_CRYSTAL = 1, PRICE_BATTERY = 2, PRICE_MONEY = 3 };

class PriceNode : public engine::Node {
public:
    // Auto-released, or null.
    static PriceNode* create(float value, emPriceType type, int fontSize, int fontStyle);
    PriceNode() = default;
    ~PriceNode() override;

    bool init(float value, int type, int fontSize, int fontStyle);
    // Each does nothing when the value is unchanged.
    void setPriceType(int type);
    void setNumber(int number);
    void setEnabled(bool enabled);
    void setDeleteEnable(bool enabled);
    // The node's colour, the label's colour and the colour the label has while enabled.
    void setColor(const engine::Color3B& color) override;
    void enableOutline();
    void updateContentSize();

    int getPriceType() const { return type_; }
    bool isEnabled() const { return enabled_; }
    bool isDeleteEnabled() const { return strike_; }
    LabelEx* getLabel() const { return label_; }
    engine::Sprite* getIcon() const { return icon_; }
    engine::DrawNode* getStrikeLine() const { return line_; }
    // The text for a number in a price type ("$" and two decimals for money).
    static std::string priceText(int number, int type);
    // The icon picture of a type; empty for money.
    static std::string iconPath(int type);

private:
    engine::Sprite* icon_ = nullptr;
    LabelEx* label_ = nullptr;
    engine::DrawNode* line_ = nullptr;
    bool strike_ = false;
    bool enabled_ = true;
    engine::Color3B textColor_{255, 255, 255};
    int type_ = -1;
    int fontStyle_ = 0;
    float shownValue_ = 0.0f;
};
