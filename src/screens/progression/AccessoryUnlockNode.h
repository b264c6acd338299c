#pragma once
// The unlock strip of a locked accessory or cube: its fragment icon, "needed/owned", and Unlock.
// With enough fragments Unlock unlocks at once; without, it offers the accessory in the store at
// the store's price of the product for its rank, one purchase at a time.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
}
class HighlightButton;
class ItemBgSprite;
class ItemSprite;
class LabelEx;

class AccessoryUnlockNode : public engine::Node {
public:
    AccessoryUnlockNode() = default;
    ~AccessoryUnlockNode() override;
    bool init() override;

    void loadData(int accessoryId);
    void onUnlock();
    HighlightButton* getUnlockNode() const { return unlockButton_; }
    void layout();

    // The store tier: 2 for a cube, else rank - 2 and at least 0.
    static int purchaseTier(int accessoryId);
    // The store product of a tier and its price text from the store ("" when none).
    static std::string productId(int tier);
    static std::string priceText(int tier);

    int getAccessoryId() const { return accessoryId_; }
    LabelEx* getCountLabel() const { return countLabel_; }

private:
    void buy(int accessoryId);

    engine::Scale9Sprite* background_ = nullptr;
    ItemBgSprite* itemFrame_ = nullptr;
    ItemSprite* itemIcon_ = nullptr;
    HighlightButton* unlockButton_ = nullptr;
    LabelEx* countLabel_ = nullptr;
    int accessoryId_ = 0;
};
