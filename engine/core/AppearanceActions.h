#pragma once
// Interval actions on opacity, colour and visibility.

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/core/Action.h"

namespace engine {

// From the opacity found at the start to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithOpacity(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }

protected:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

// To full opacity; the reverse fades out.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// To opacity 0; the reverse fades in.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }
    bool initWithColor(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }

private:
    Color3B end_;
    Color3B start_;
};

// Adds the signed amounts to the colour found at the start (each channel clamped to 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDeltas(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    Color3B start_;
};

// Hides and shows the node `times` times over the duration; the visibility it had at the start
// comes back when the blink stops.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool initWithTimes(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    int times_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
