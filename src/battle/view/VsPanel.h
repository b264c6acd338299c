#pragma once
// The panel of a championship duel: both walls' hp as bars and "hp/full hp" (the player at the
// left, the opponent at the right), each side's name and cups, and the air-bombardment button.
// Names and cups are read once, at building; the hp parts follow the wall models every frame.

#include <string>

#include "battle/view/BombardButton.h"
#include "battle/view/WallHpBar.h"
#include "engine/core/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class LabelEx;

class VsPanel : public engine::Node {
public:
    static constexpr int SIDES = 2;
    // A robot shows within this many cups of the player's (20 above to 19 below).
    static constexpr int ROBOT_CUP_SPAN = 40;
    static constexpr int ROBOT_CUP_ABOVE = 20;

    VsPanel() = default;
    static VsPanel* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    ~VsPanel() override;

    void initBackgrounds();
    void initButtons();
    void initLabels();
    void initItems();
    void loadData();
    void layout();
    bool castAircraftBombard() { return bombard_.castAircraftBombard(); }

    LabelEx* getHpLabel(int side) const { return hp_[side].label; }
    engine::ProgressTimer* getHpBar(int side) const { return hp_[side].bar; }
    LabelEx* getNameLabel(int side) const { return nameLabels_[side]; }
    LabelEx* getCupLabel(int side) const { return cupLabels_[side]; }
    const BombardButton& getBombard() const { return bombard_; }

private:
    engine::Sprite* background_ = nullptr;
    BombardButton bombard_;
    WallHpBar hp_[SIDES];
    LabelEx* nameLabels_[SIDES] = {};
    LabelEx* cupLabels_[SIDES] = {};
    engine::Sprite* cupIcons_[SIDES] = {};
    engine::Sprite* versus_ = nullptr;
};
