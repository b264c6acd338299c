#pragma once
// An integer slider with minus and plus buttons (one step each), used by the compose and sell
// popups and the mine panels. Values set by code do not call the callback unless changePercent.

#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Slider.h"

class HighlightButton;

class MineSlider : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref* sender, engine::SliderEventType type)>;

    MineSlider() = default;
    ~MineSlider() override;

    bool init() override;
    int getPercent() const;
    // Without the callback.
    void setPercent(int value);
    // With the callback (value changed).
    void changePercent(int value);
    // The value is clamped to the new maximum without the callback.
    void setMaxPercent(int maxValue);
    int getMaxPercent() const;
    void setSliderCallback(Callback callback) { callback_ = std::move(callback); }

    engine::Slider* getSlider() const { return slider_; }
    HighlightButton* getMinusButton() const { return minus_; }
    HighlightButton* getPlusButton() const { return plus_; }

private:
    engine::Slider* slider_ = nullptr;
    HighlightButton* minus_ = nullptr;
    HighlightButton* plus_ = nullptr;
    Callback callback_;
};
