#pragma once
// The rank frame behind accessory fragments and cubes: a black or gold frame with a small rank
// animation.

#include "engine/render/Sprite.h"

class SkeletonAnimationExt;

class ItemBgSprite : public engine::Sprite {
public:
    ItemBgSprite() = default;
    ~ItemBgSprite() override;

    bool init() override;
    // The frame and animation of the rank; the sprite's visibility becomes `show`.
    void setRank(int rank, bool show);

    int getRank() const { return rank_; }
    SkeletonAnimationExt* getRankSkeleton() const { return skeleton_; }
    // The rank's animation name; empty for rank 1 and below.
    static const char* rankAnimation(int rank);

private:
    SkeletonAnimationExt* skeleton_ = nullptr;
    int rank_ = 0;
    bool shown_ = false;
};
