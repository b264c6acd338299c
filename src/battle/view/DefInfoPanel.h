#pragma once
// The panel at the bottom left of every battle but the championship: the wall's hp as a bar and
// "hp/full hp", refreshed every frame from the wall model, and the air-bombardment button.

#include "battle/view/BombardButton.h"
#include "battle/view/WallHpBar.h"
#include "engine/core/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class LabelEx;

class DefInfoPanel : public engine::Node {
public:
    explicit DefInfoPanel(int battleIndex) : battleIndex_(battleIndex) {}
    static DefInfoPanel* create(int battleIndex);
    bool init() override;
    void update(float dt) override;
    ~DefInfoPanel() override;

    void initBackgrounds();
    void initButtons();
    void initLabels();
    void initItems();
    void layout();
    bool castAircraftBombard() { return bombard_.castAircraftBombard(); }
    engine::Node* getAirebombNode() const;

    LabelEx* getHpLabel() const { return hp_.label; }
    engine::ProgressTimer* getHpBar() const { return hp_.bar; }
    const BombardButton& getBombard() const { return bombard_; }

private:
    engine::Sprite* background_ = nullptr;
    BombardButton bombard_;
    WallHpBar hp_;
    const int battleIndex_;
};
