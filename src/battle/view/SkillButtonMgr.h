#pragma once
// The skill bar of the local battle: one button per active skill (the cannon's first, then the
// towers'). A drag from a ready button aims the skill with the aid of its aim type and marks the
// monsters it would hit; lifting off the button casts it at the aid, lifting on it cancels.

#include <map>
#include <vector>

#include "battle/view/BattleViewServices.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"

class AimSprite;
class SkillButton;

class SkillButtonMgr : public engine::Node, public SkillBarView {
public:
    static constexpr float WIDTH = 524, HEIGHT = 145, GAP = 10;

    static SkillButtonMgr* create();
    ~SkillButtonMgr() override;

    virtual int getBattleId() const { return battleId_; }
    void setBattleId(int battleIndex) override { battleId_ = battleIndex; }

    engine::Node* getNode() override { return this; }
    void loadData() override;
    void skillReset() override;
    void addSkillButton(SkillButton* button);
    void removeSkillButton(SkillButton* button);
    void layout();
    // The shown button at the index, or null when there is none there.
    engine::Node* getSkillButton(int index) override;
    bool touchBegan(const engine::Vec2& worldPoint) override;
    void touchMoved(const engine::Vec2& worldPoint) override;
    void touchEnded(const engine::Vec2& worldPoint) override;
    void touchCancelled(const engine::Vec2& worldPoint) override;
    void updateAim(float dt) override;
    void cancelAim() override;

    SkillButton* getSelected() const { return selected_; }
    int getActiveAimType() const { return aimType_; }
    AimSprite* getAid(int aimType) const;
    const std::vector<engine::RefPtr<SkillButton>>& getShownButtons() const { return shown_; }
    const engine::Vec2& getLastAimPoint() const { return lastAimPoint_; }

private:
    SkillButtonMgr() = default;
    bool init() override;
    void setUpArena();
    void activateSkill();
    void activateAim();
    void cancelSkill();
    void castSkill(const engine::Vec2& barPoint);
    bool onSelected(const engine::Vec2& barPoint) const;
    engine::Vec2 mainWeaponInBar() const;
    // A point of the bar in the battle container's coordinates.
    engine::Vec2 barToContainer(const engine::Vec2& barPoint) const;

    int battleId_ = 0;
    std::map<int, engine::RefPtr<SkillButton>> buttons_;
    std::vector<engine::RefPtr<SkillButton>> shown_;
    SkillButton* selected_ = nullptr;
    int aimType_ = 0;
    std::map<int, engine::RefPtr<AimSprite>> aids_;
    bool arenaSet_ = false;
    engine::Vec2 lastAimPoint_;
};
