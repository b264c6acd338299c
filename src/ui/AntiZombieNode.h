#pragma once
// The four anti-zombie values of a weapon (normal, speed, strong, boss) under or beside the
// "Anti-zombie" title; each number counts towards a new value frame by frame.

#include <array>

#include "engine/core/Node.h"
#include "ui/AntiZombieLayout.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class NumberLabel;

class AntiZombieNode : public engine::Node {
public:
    // Layout type 0 stacked, 1 in one line. Auto-released, or null.
    static AntiZombieNode* create(int layoutType);
    explicit AntiZombieNode(int layoutType) : layoutType_(layoutType) {}
    ~AntiZombieNode() override;

    bool init() override;
    void loadData(const int* values);
    void setTextColor(int rgb);
    void layout();

    NumberLabel* getNumberLabel(int kind) const { return numbers_[kind]; }
    engine::Scale9Sprite* getBox(int kind) const { return boxes_[kind]; }
    int getValue(int kind) const { return values_[kind]; }

private:
    engine::Sprite* head_ = nullptr;
    std::array<engine::Scale9Sprite*, AntiZombieLayout::KINDS> boxes_{};
    std::array<NumberLabel*, AntiZombieLayout::KINDS> numbers_{};
    int layoutType_;
    std::array<int, AntiZombieLayout::KINDS> values_{};
};
