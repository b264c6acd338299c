#pragma once
// The upgrade page of an accessory or cube: raise its level, raise its star, or reset it to level
// 1 and star 0 for crystals with a refund of what its levels and stars cost. Cubes can only be
// upgraded.

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "screens/progression/UpgradePanel.h"
#include "ui/AttributeCompareNode.h"

struct BaseData;
class AntiZombieCompareNode;
class ItemSprite;

class AccessoryUpgradePanel : public UpgradePanel {
public:
    AccessoryUpgradePanel() = default;
    ~AccessoryUpgradePanel() override;

    void loadData(int accessoryId) override;
    void onUpgrade() override;
    void onEnter() override;
    void onExit() override;

    AttributeCompareNode* getAttribute(int index) const { return attributes_[index].get(); }
    AntiZombieCompareNode* getAntiZombie() const { return antiZombie_; }
    ItemSprite* getAccessoryIcon() const { return accessoryIcon_; }
    LabelEx* getResetTip() const { return resetTip_; }
    LabelEx* getMaxLabel() const { return maxLabel_; }
    engine::Node* getResetBox() const { return resetBox_; }
    // 0 before the reset, 1 after.
    LabelEx* getResetLevel(int side) const { return resetLevels_[side]; }
    StarLvNode* getResetStars(int side) const { return resetStars_[side]; }
    int getAccessoryId() const { return accessoryId_; }

protected:
    bool initInfo() override;
    bool initTab() override;
    void layout() override;
    int getLoadedId() const override { return accessoryId_; }

private:
    void loadLevel(int level, int nextLevel);
    void loadStar(int itemId, int star, int nextStar);
    void loadParam(const BaseData& current, const BaseData& preview, bool cube);

    std::vector<engine::RefPtr<AttributeCompareNode>> attributes_;
    engine::Scale9Sprite* paramBox_ = nullptr;
    AntiZombieCompareNode* antiZombie_ = nullptr;
    ItemSprite* accessoryIcon_ = nullptr;
    int accessoryId_ = 0;
    LabelEx* resetTip_ = nullptr;
    LabelEx* maxLabel_ = nullptr;
    engine::Node* resetBox_ = nullptr;
    std::array<LabelEx*, 2> resetLevels_{};
    std::array<StarLvNode*, 2> resetStars_{};
    std::array<engine::Sprite*, 2> arrows_{};
};
