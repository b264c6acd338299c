#pragma once
// The weapon's skin card: the box of the skin the weapon wears.

#include "screens/progression/AccessoryItem.h"

namespace engine {
class Scale9Sprite;
}

class AccessorySkinItem : public AccessoryItem {
public:
    void loadData(int type, int skinId);
    engine::Node* getFrameNode() const override;
    int getBoxKind() const { return boxKind_; }

protected:
    bool initBackgrounds() override;
    bool initItems() override;
    void layout() override;

private:
    engine::Scale9Sprite* frame_ = nullptr;
    int boxKind_ = 0;
};
