#pragma once
// The weapon's core card: its cube, animated, greyed while the cube is still locked.

#include "screens/progression/AccessoryItem.h"

namespace engine {
class Scale9Sprite;
}

class AccessoryCoreItem : public AccessoryItem {
public:
    void loadData(int cubeId);
    engine::Node* getFrameNode() const override;
    SkeletonAnimationExt* getCube() const { return cube_; }
    static const char* cubeAnimation(int cubeId);

protected:
    bool initBackgrounds() override;
    bool initItems() override;
    void layout() override;

private:
    engine::Scale9Sprite* frame_ = nullptr;
    SkeletonAnimationExt* cube_ = nullptr;
};
