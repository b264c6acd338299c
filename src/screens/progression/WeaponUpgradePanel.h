#pragma once
// The upgrade page of a weapon: raise its level, its star, or evolve it, with the power, attack,
// fire rate, critical values and anti-zombie values before and after the action.

#include <vector>

#include "engine/base/Ref.h"
#include "screens/progression/UpgradePanel.h"
#include "ui/AttributeCompareNode.h"

struct WeaponData;
class AntiZombieCompareNode;

class WeaponUpgradePanel : public UpgradePanel {
public:
    WeaponUpgradePanel() = default;
    ~WeaponUpgradePanel() override;

    void loadData(int weaponId) override;
    void onUpgrade() override;
    void onEnter() override;
    void onExit() override;

    AttributeCompareNode* getAttribute(int index) const { return attributes_[index].get(); }
    AntiZombieCompareNode* getAntiZombie() const { return antiZombie_; }
    LabelEx* getEvolutionLabel() const { return evolution_; }
    int getWeaponId() const { return weaponId_; }

protected:
    bool initInfo() override;
    bool initTab() override;
    void layout() override;
    int getLoadedId() const override { return weaponId_; }

private:
    void loadCapacity(int current, int next);
    void loadLevel(int level, int nextLevel);
    void loadStar(int star, int nextStar);
    void loadParam(const WeaponData& current, const WeaponData& preview);

    std::vector<engine::RefPtr<AttributeCompareNode>> attributes_;
    engine::Scale9Sprite* paramBox_ = nullptr;
    AntiZombieCompareNode* antiZombie_ = nullptr;
    LabelEx* evolution_ = nullptr;
    int weaponId_ = 0;
};
