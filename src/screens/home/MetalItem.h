#pragma once
// The honour medal of an honour level with its row of up to five stars, and the promotion shine
// from one level to another.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class SpriteFrame;
}
class BrightenSprite;

class MetalItem : public engine::Node {
public:
    static constexpr int STAR_COUNT = 5;

    MetalItem() = default;
    ~MetalItem() override;
    bool init() override;
    void loadData(int honourLevel);
    void layout();
    // Lights the stars gained within one medal, or shows the new medal with all its stars shining.
    void startPassAction(int fromLevel, int toLevel);

    BrightenSprite* getMedal() const { return medal_; }
    BrightenSprite* getStar(int index) const { return index >= 0 && index < STAR_COUNT ? stars_[index] : nullptr; }
    // True when the star shows the lit picture.
    bool isStarLit(int index) const;
    int getStarCount() const { return starCount_; }
    int getShownMedal() const { return shownMedal_; }

private:
    void shine(BrightenSprite* sprite, float popScale);

    BrightenSprite* medal_ = nullptr;
    BrightenSprite* stars_[STAR_COUNT] = {};
    engine::RefPtr<engine::SpriteFrame> emptyStar_;
    engine::RefPtr<engine::SpriteFrame> litStar_;
    int starCount_ = 0;
    int shownMedal_ = 0;
};
