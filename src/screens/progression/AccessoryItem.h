#pragma once
// One accessory card: a weapon's accessory slot (slot index 0 to 3) or an entry of the card grid
// (slot index -1). Shows the slot's type, the accessory's picture, rank, level and stars, the lock
// of a closed slot or a locked accessory, a red dot when the fragments suffice, and in the grid
// the mark of the weapon that wears it. The core and skin cards derive from it.

#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine
class BrightenSprite;
class LabelEx;
class SkeletonAnimationExt;
class StarLvNode;

class AccessoryItem : public engine::Node {
public:
    using EquipCallback = std::function<void(engine::Ref*)>;
    static constexpr int CORE_TYPE = 99;
    static constexpr int SKIN_TYPE_BASE = 400;

    AccessoryItem() = default;
    ~AccessoryItem() override;
    bool init() override;

    void loadData(int type, int itemId, int slotIndex);
    bool isEquipLocked() const { return equipLocked_; }
    void setEquipCallback(EquipCallback callback) { equipCallback_ = std::move(callback); }

    int getEquipType() const { return equipType_; }
    int getItemId() const { return itemId_; }
    int getSlotIndex() const { return slotIndex_; }
    int getFrameKind() const { return frameKind_; }

    BrightenSprite* getPicture() const { return picture_; }
    engine::Sprite* getRankBadge() const { return rankBadge_; }
    engine::Sprite* getTypeBadge() const { return typeBadge_; }
    engine::Sprite* getPlus() const { return plus_; }
    engine::Sprite* getEquippedMark() const { return equippedMark_; }
    LabelEx* getLevelLabel() const { return levelLabel_; }
    engine::Node* getLock() const { return lock_; }
    LabelEx* getLockLabel() const { return lockLabel_; }
    StarLvNode* getStars() const { return stars_; }
    engine::LayerColor* getDarkLayer() const { return darkLayer_; }
    engine::Sprite* getRedDot() const { return redDot_; }
    SkeletonAnimationExt* getFragmentFrame() const { return fragmentFrame_; }
    const std::string& getTypeBadgeImage() const { return typeBadgeImage_; }
    // The background node that holds the card's parts (the nine-slice in the variants).
    virtual engine::Node* getFrameNode() const;

protected:
    virtual bool initBackgrounds();
    virtual bool initItems();
    virtual void layout();

    void showLockText(int textId);
    void layoutLock();
    void setFrameKind(int kind);
    void loadSkin(int itemId);

    BrightenSprite* picture_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* rankBadge_ = nullptr;
    engine::Sprite* typeBadge_ = nullptr;
    engine::Sprite* plus_ = nullptr;
    engine::Sprite* equippedMark_ = nullptr;
    LabelEx* levelLabel_ = nullptr;
    engine::Node* lock_ = nullptr;
    engine::Sprite* lockGlyph_ = nullptr;
    LabelEx* lockLabel_ = nullptr;
    StarLvNode* stars_ = nullptr;
    EquipCallback equipCallback_;
    engine::LayerColor* darkLayer_ = nullptr;
    engine::Sprite* redDot_ = nullptr;
    SkeletonAnimationExt* fragmentFrame_ = nullptr;
    std::string typeBadgeImage_;
    int equipType_ = 0;
    int slotIndex_ = -1;
    int itemId_ = 0;
    bool shownLocked_ = true;
    bool equipLocked_ = true;
    int frameKind_ = 0;
};
