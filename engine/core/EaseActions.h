#pragma once
// Easing: an interval action whose progress passes through a curve before it reaches the inner
// action. Back curves overshoot (values outside 0..1), the others stay within 0..1; every curve
// gives 0 at 0 and 1 at 1.

#include "engine/core/Action.h"

namespace engine {

enum class EaseCurve {
    Linear,
    In,     // t^rate (rate 1 is linear, rate 2 is t squared)
    Out,    // t^(1/rate)
    InOut,  // t^rate for the first half, mirrored for the second
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,   // pulls back a little before moving
    BackOut,  // overshoots a little, then settles
    BackInOut,
    QuadraticIn,   // t squared
    QuadraticOut,  // t (2 - t): fast at the start, slowing to a stop
    QuadraticInOut,
};

// The curve's value at t (rate is used by In, Out and InOut only).
float easeValue(EaseCurve curve, float t, float rate = 2.0f);
// The curve that runs this one backwards in time (In <-> Out, and so on).
EaseCurve mirroredCurve(EaseCurve curve);

class Ease : public ActionInterval {
public:
    static Ease* create(ActionInterval* action, EaseCurve curve, float rate = 2.0f);
    ~Ease() override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Ease* clone() const override;
    // The inner action's reverse under the mirrored curve; null when the inner has no reverse.
    Ease* reverse() const override;

    ActionInterval* getInnerAction() const { return inner_; }
    EaseCurve getCurve() const { return curve_; }
    float getRate() const { return rate_; }

private:
    ActionInterval* inner_ = nullptr;
    EaseCurve curve_ = EaseCurve::Linear;
    float rate_ = 2.0f;
};

}  // namespace engine
