#pragma once
// The page of the supply boxes: the closed box, the one-box (free once a day) and ten-box
// offers, the free-draw countdown and the rates. A draw opens the reveal over the scene.

#include "engine/core/Node.h"
#include "screens/home/SlotOfferButtons.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class HighlightButton;
class SkeletonAnimationExt;

class EventSupplyBoxPage : public engine::Node {
public:
    static constexpr float WIDTH = 890;
    static constexpr float HEIGHT = 590;

    EventSupplyBoxPage() = default;
    ~EventSupplyBoxPage() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void slotOne();
    void slotTen();
    void onInfo();

    const SlotOfferButtons& getOffers() const { return offers_; }
    HighlightButton* getInfoButton() const { return info_; }

private:
    void layout();

    HighlightButton* info_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* box_ = nullptr;
    SkeletonAnimationExt* boxSkeleton_ = nullptr;
    engine::Menu* menu_ = nullptr;
    SlotOfferButtons offers_;
};
