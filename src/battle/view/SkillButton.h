#pragma once
// One button of the skill bar: the skill's icon, a radial fill that grows while it recharges and
// the charges left.

#include "engine/core/Node.h"

namespace engine {
class Action;
class ProgressTimer;
class Sprite;
}  // namespace engine

class LabelEx;
class SkillDataModel;

class SkillButton : public engine::Node {
public:
    static SkillButton* create(int skillId, int battleId);
    ~SkillButton() override;
    void onEnter() override;
    void update(float dt) override;

    int getSkillId() const { return skillId_; }
    bool isReady() const;
    // The pressed look (scale up) and the released look.
    void activeSkill();
    void releaseSkill();

    engine::ProgressTimer* getCooldownFill() const { return fill_; }
    LabelEx* getChargesLabel() const { return charges_; }

private:
    SkillButton(int skillId, int battleId) : skillId_(skillId), battleId_(battleId) {}
    bool init() override;
    void scaleTo(float scale);
    SkillDataModel* data() const;

    const int skillId_;
    const int battleId_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::ProgressTimer* fill_ = nullptr;
    LabelEx* charges_ = nullptr;
    engine::Action* scaling_ = nullptr;
    int shownCount_ = 0;
};
