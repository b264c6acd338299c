#pragma once
// The upgrade page of a weapon's skill: raise its level, its star, or evolve it into another
// skill, with the skill now and after the action in two columns (description, charges, cooldown).

#include <array>

#include "screens/progression/UpgradePanel.h"

struct SkillData;

class SkillUpgradePanel : public UpgradePanel {
public:
    SkillUpgradePanel() = default;
    ~SkillUpgradePanel() override;

    void loadData(int skillId) override;
    void onUpgrade() override;
    void onEnter() override;
    void onExit() override;

    // Column 0 the skill now, 1 after the action.
    LabelEx* getDescription(int column) const { return columns_[column].description; }
    LabelEx* getCharges(int column) const { return columns_[column].charges; }
    LabelEx* getCooldown(int column) const { return columns_[column].cooldown; }
    int getSkillId() const { return skillId_; }
    // A cooldown in milliseconds as seconds with one decimal ("2.5s").
    static std::string cooldownText(int milliseconds);

protected:
    bool initInfo() override;
    bool initTab() override;
    void layout() override;
    int getLoadedId() const override { return skillId_; }

private:
    struct Column {
        engine::Scale9Sprite* box = nullptr;
        LabelEx* description = nullptr;
        LabelEx* chargeHead = nullptr;
        LabelEx* charges = nullptr;
        LabelEx* cooldownHead = nullptr;
        LabelEx* cooldown = nullptr;
        engine::Sprite* divider = nullptr;
    };
    bool initColumn(Column& column);
    void loadColumn(Column& column, int skillId, const SkillData& data);

    engine::Scale9Sprite* paramBox_ = nullptr;
    std::array<Column, 2> columns_;
    engine::Sprite* arrow_ = nullptr;
    int skillId_ = 0;
};
