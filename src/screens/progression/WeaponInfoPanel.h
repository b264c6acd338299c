#pragma once
// The weapon tab of the research page: level and stars, power, attack, fire rate, critical rate
// and damage with the cube and accessory bonuses, the anti-zombie bonuses, the accessory slots,
// and the research button to the weapon's upgrade page.

#include <array>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class AccessoryEquipPanel;
class AccessoryItem;
class AntiZombieNode;
#include "ui/AttributeNode.h"
class HighlightButton;
class LabelEx;
class StarLvNode;

class WeaponInfoPanel : public engine::Node {
public:
    WeaponInfoPanel() = default;
    ~WeaponInfoPanel() override;
    bool init() override;

    void loadData(int weaponId);
    void onUpgrade();
    HighlightButton* getUpgradeNode() const { return researchButton_; }
    AccessoryItem* getFirstAccessoryNode() const;
    AccessoryEquipPanel* getAccessorySlots() const { return accessorySlots_; }
    AttributeNode* getLine(int index) const { return lines_[static_cast<size_t>(index)].get(); }
    LabelEx* getLevelLabel() const { return levelLabel_; }
    void layout();

    // The shown values of a per-mille bonus or rate.
    static int withBonus(int value, int bonusPerMille);
    static int percentOf(int perMille);

private:
    bool initBackgrounds();
    bool initButtons();
    bool initLabels();
    bool initItems();

    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* levelPlate_ = nullptr;
    StarLvNode* stars_ = nullptr;
    LabelEx* levelLabel_ = nullptr;
    std::array<engine::RefPtr<AttributeNode>, 5> lines_;
    AntiZombieNode* antiZombie_ = nullptr;
    HighlightButton* researchButton_ = nullptr;
    AccessoryEquipPanel* accessorySlots_ = nullptr;
    int weaponId_ = 0;
};
