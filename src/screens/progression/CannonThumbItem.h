#pragma once
// One weapon thumbnail of the research scene: frame, weapon picture (grey while locked) and lock.

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

class CannonThumbItem : public engine::Node {
public:
    CannonThumbItem() = default;
    ~CannonThumbItem() override;
    bool init() override;

    void loadData(int weaponId);
    void updateData() { loadData(weaponId_); }
    void layout();

    int getWeaponId() const { return weaponId_; }
    engine::Sprite* getPicture() const { return picture_; }
    engine::Sprite* getLock() const { return lock_; }

private:
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* lock_ = nullptr;
    int pictureWeaponId_ = 110;
    int weaponId_ = 0;
};
