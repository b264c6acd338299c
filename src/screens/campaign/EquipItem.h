#pragma once
// One of the four loadout slots: the equipped weapon (picture, name, evolution, level, stars), its
// combat power, its four anti-zombie values and the weapon's own skill. Locked until the reached
// stage passes the slot's unlock stage; an unlocked empty slot shows a plus sign.

#include <array>

#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine
class BrightenSprite;
class LabelEx;
class NumberLabel;
class StarLvNode;

class EquipItem : public engine::Node {
public:
    EquipItem() = default;
    ~EquipItem() override;

    bool init() override;
    void setUnlockStage(int stage);
    // A weapon id (1 and up) or 0 for an empty slot; nothing for the id already shown.
    void loadData(int id);
    // The touch lies on the weapon frame of an unlocked slot.
    bool click(engine::Touch* touch) const;
    void layout();

    bool isLocked() const { return locked_; }
    int getShownWeaponId() const { return shownWeaponId_; }
    int getShownModelId() const { return shownModelId_; }
    engine::Sprite* getWeaponFrame() const { return weaponFrame_; }
    engine::Node* getWeaponContent() const { return weaponContent_; }
    engine::Sprite* getLockSprite() const { return lock_; }
    LabelEx* getLockLabel() const { return lockLabel_; }
    engine::Sprite* getPlusSprite() const { return plus_; }
    engine::Sprite* getSkillLock() const { return skillLock_; }
    engine::Node* getSkillContent() const { return skillContent_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getEvolutionLabel() const { return evolutionLabel_; }
    LabelEx* getLevelLabel() const { return levelLabel_; }
    LabelEx* getSkillNameLabel() const { return skillNameLabel_; }
    NumberLabel* getCapacityLabel() const { return capacityLabel_; }
    LabelEx* getResistLabel(int index) const { return resistLabels_[static_cast<std::size_t>(index)]; }

private:
    static void placeUnderLockGlyph(engine::Node* label);
    bool initBackground();
    bool initWeapon();
    bool initResist();
    bool initSkill();

    int shownWeaponId_ = -1;
    int shownModelId_ = 0;
    bool locked_ = true;

    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* titleBar_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* evolutionLabel_ = nullptr;
    engine::Sprite* weaponFrame_ = nullptr;
    engine::Node* weaponContent_ = nullptr;
    engine::Sprite* lock_ = nullptr;
    LabelEx* lockLabel_ = nullptr;
    engine::Sprite* plus_ = nullptr;
    BrightenSprite* weaponPicture_ = nullptr;
    StarLvNode* weaponStars_ = nullptr;
    LabelEx* levelLabel_ = nullptr;
    engine::Sprite* capacityCaption_ = nullptr;
    engine::Scale9Sprite* capacityBox_ = nullptr;
    NumberLabel* capacityLabel_ = nullptr;
    engine::Sprite* resistCaption_ = nullptr;
    std::array<engine::Sprite*, 4> resistBoxes_{};
    std::array<LabelEx*, 4> resistLabels_{};
    engine::Sprite* skillCaption_ = nullptr;
    LabelEx* skillNameLabel_ = nullptr;
    engine::Sprite* skillFrame_ = nullptr;
    engine::Node* skillContent_ = nullptr;
    engine::Sprite* skillLock_ = nullptr;
    BrightenSprite* skillPicture_ = nullptr;
    LabelEx* skillLevelLabel_ = nullptr;
    StarLvNode* skillStars_ = nullptr;
};
