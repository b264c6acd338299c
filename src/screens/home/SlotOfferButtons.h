#pragma once
// The supply box's two offers as both of its pages show them: the one-box and ten-box buttons
// with their crystal prices and captions, the free label of the one-box button and the plate
// that counts down to the next free box.

#include <functional>

namespace engine {
class Menu;
class Node;
class Sprite;
}  // namespace engine
class HighlightButton;
class LabelEx;
class PriceNode;

struct SlotOfferButtons {
    HighlightButton* one = nullptr;
    HighlightButton* ten = nullptr;
    PriceNode* onePrice = nullptr;
    PriceNode* tenPrice = nullptr;
    engine::Sprite* oneCaption = nullptr;
    engine::Sprite* tenCaption = nullptr;
    engine::Sprite* countdownPlate = nullptr;
    LabelEx* countdown = nullptr;
    LabelEx* free = nullptr;

    // The buttons go into the menu, the plates beside it into the parent; false when a picture
    // or font is missing.
    bool build(const void* owner, engine::Menu* menu, engine::Node* parent, std::function<void()> onOne,
               std::function<void()> onTen);
    // The free timer: the countdown and the one-box price while it runs, the free label once it
    // has run out; only while the one-box button itself is shown.
    void refresh(int secondsLeft);
};
