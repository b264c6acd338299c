#pragma once
// An integer picker from 0 to a maximum (100 until set): an engine slider between a minus and a
// plus button, one step each. The node has no size of its own; its origin is the slider's centre.
// The callback hears every change made through the buttons or changePercent (with the slider as
// sender and the percentage-changed type) and every drag, as the slider reports it. Values set
// by setPercent or setMaxPercent are not reported.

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
    void setPercent(int value);
    void changePercent(int value);
    // Stored as given; the value is clamped to it.
    void setMaxPercent(int maxValue);
    int getMaxPercent() const;
    void setSliderCallback(const Callback& callback);
    // The buttons and the slider together.
    void setEnabled(bool enabled);
    void onPlus();
    void onMinus();
    void postPercentChangedEvent();

    engine::Slider* getSlider() const { return slider_; }
    HighlightButton* getMinusButton() const { return minus_; }
    HighlightButton* getPlusButton() const { return plus_; }

private:
    engine::Slider* slider_ = nullptr;
    HighlightButton* plus_ = nullptr;
    HighlightButton* minus_ = nullptr;
    Callback callback_;
};
