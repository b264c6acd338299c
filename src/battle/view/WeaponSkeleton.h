#pragma once
// The skeleton that the cannon and tower sprites share.

#include <string>

namespace engine {
class Bone;
class Node;
}  // namespace engine

class SkeletonAnimationExt;

// The skeleton of a cannon or tower sprite (its model's, or the first level of its family's),
// its attack animation and the bone of its barrel.
struct WeaponSkeleton {
    SkeletonAnimationExt* skeleton = nullptr;
    std::string attack;
    engine::Bone* barrel = nullptr;

    // Adds the skeleton to the parent, posed at the start of its attack; nothing for a weapon
    // without one.
    void build(engine::Node* parent, int modelId, int weaponType);
    void playAttack() const;
    // Turns the barrel to the model's angle (degrees, positive below the horizontal).
    void turnBarrel(float angle) const;
};
