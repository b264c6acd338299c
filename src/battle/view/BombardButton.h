#pragma once
// The air-bombardment button of the info and versus panels with its charges label "x<n>":
// enabled at building when the rules allow it, disabled for good after a successful cast. The
// charge is spent and the document saved only when the cast happened.

#include "engine/core/Node.h"

class HighlightButton;
class LabelEx;

class BombardButton {
public:
    static constexpr int BOMBARD_MATERIAL = 1302;

    // Builds the button (inside a menu of the given size, added to parent) and its label.
    void build(engine::Node* parent, int battleIndex, bool allowed, const engine::Size& menuSize);
    // The button's click; true when the bombardment was cast.
    bool castAircraftBombard();
    void refreshCharges();
    // The button at its panel's left, the charges at the button's bottom right.
    void layout();

    HighlightButton* getButton() const { return button_; }
    LabelEx* getChargesLabel() const { return charges_; }
    engine::Size getButtonSize() const;

private:
    HighlightButton* button_ = nullptr;
    LabelEx* charges_ = nullptr;
    int battleIndex_ = 0;
};
