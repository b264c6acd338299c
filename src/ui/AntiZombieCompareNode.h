#pragma once
// Four current anti-zombie values (normal, speed, strong, boss), each with the change that the
// next level or star brings: green " + d" for a rise, red " - d" for a fall, nothing when equal.

#include <array>

#include "engine/core/Node.h"
#include "ui/AntiZombieLayout.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LabelEx;

class AntiZombieCompareNode : public engine::Node {
public:
    // Layout type 0 stacked, 1 in one line. Auto-released, or null.
    static AntiZombieCompareNode* create(int layoutType);
    explicit AntiZombieCompareNode(int layoutType) : layoutType_(layoutType) {}
    ~AntiZombieCompareNode() override;

    bool init() override;
    void loadData(const int* current);
    // After loadData.
    void loadNextLevel(const int* next);
    void setTextColor(int rgb);
    void layout();

    LabelEx* getCurrentLabel(int kind) const { return currents_[kind]; }
    LabelEx* getChangeLabel(int kind) const { return changes_[kind]; }
    engine::Scale9Sprite* getBox(int kind) const { return boxes_[kind]; }

private:
    engine::Sprite* head_ = nullptr;
    std::array<engine::Scale9Sprite*, AntiZombieLayout::KINDS> boxes_{};
    std::array<LabelEx*, AntiZombieLayout::KINDS> currents_{};
    std::array<LabelEx*, AntiZombieLayout::KINDS> changes_{};
    int layoutType_;
    std::array<int, AntiZombieLayout::KINDS> current_{};
    std::array<int, AntiZombieLayout::KINDS> next_{};
};
