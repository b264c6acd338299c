#pragma once
// The unlock box of a locked weapon: the crystal price and an Unlock button.

#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class LabelEx;

class WeaponUnlockNode : public engine::Node {
public:
    WeaponUnlockNode() = default;
    ~WeaponUnlockNode() override;
    bool init() override;

    void loadData(int weaponId);
    void onUnlock();
    void layout();

    HighlightButton* getUnlockButton() const { return unlockButton_; }
    LabelEx* getPriceLabel() const { return priceLabel_; }

private:
    engine::Scale9Sprite* pricePlate_ = nullptr;
    HighlightButton* unlockButton_ = nullptr;
    LabelEx* priceLabel_ = nullptr;
    engine::Sprite* crystalIcon_ = nullptr;
    int weaponId_ = 0;
};
