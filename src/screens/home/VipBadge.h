#pragma once
// The VIP sprite with the VIP level's digits right of it, sized to hold both.

#include "engine/core/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class VipBadge : public engine::Node {
public:
    VipBadge() = default;
    ~VipBadge() override;
    bool init() override;
    void setLevel(int level);

    engine::Sprite* getVipSprite() const { return vip_; }
    engine::Label* getDigits() const { return digits_; }

private:
    engine::Sprite* vip_ = nullptr;
    engine::Label* digits_ = nullptr;
};
