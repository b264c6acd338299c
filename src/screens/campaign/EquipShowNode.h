#pragma once
// One thumbnail of the weapon chooser: the weapon's picture, stars and level, a mark when it is
// equipped in any slot, and a lock over a grey picture while the weapon is not owned.

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}
class LabelEx;
class StarLvNode;

class EquipShowNode : public engine::Node {
public:
    EquipShowNode() = default;
    ~EquipShowNode() override;

    bool init() override;
    void layout();
    void loadData(int weaponId);
    bool isLocked() const { return locked_; }

    engine::Sprite* getPicture() const { return picture_; }
    engine::Sprite* getEquippedMark() const { return equippedMark_; }
    engine::Sprite* getLockIcon() const { return lockIcon_; }
    LabelEx* getLevelLabel() const { return levelLabel_; }
    StarLvNode* getStars() const { return stars_; }

private:
    engine::Sprite* picture_ = nullptr;
    StarLvNode* stars_ = nullptr;
    LabelEx* levelLabel_ = nullptr;
    engine::Sprite* equippedMark_ = nullptr;
    engine::Sprite* lockIcon_ = nullptr;
    bool locked_ = false;
};
