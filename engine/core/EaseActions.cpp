/*
 * Bends the progress of an interval action through a curve before a wrapped inner action sees it.
 * The curve functions keep no state: easeValue() maps progress to the eased value, and
 * mirroredCurve() names the partner used for running backwards. Ease retains one inner action from
 * create() to its destructor and starts and stops it along with itself. Cloning or reversing asks
 * the inner action first and then goes through create() again, so the result passes the same
 * checks.
 */
#include "engine/core/EaseActions.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// The formula alone gives 2^-10, about 0.00098, at t = 0, so the ends are pinned by comparison:
// here the start, in expOut the finish. Without that an action would begin or end slightly off its
// exact value.
float expIn(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float expOut(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

}  // namespace

float easeValue(EaseCurve curve, float t, float rate) {
    switch (curve) {
        case EaseCurve::Linear:
            return t;
        case EaseCurve::In:
            return std::pow(t, rate);
        case EaseCurve::Out:
            return std::pow(t, 1.0f / rate);
        case EaseCurve::InOut: {
            // The two halves meet at 0.5. With rate 2, t = 0.25 gives u = 0.5 and 0.5 * 0.25 =
            // 0.125, while t = 0.75 gives u = 1.5 and 1 - 0.5 * 0.25 = 0.875.
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * std::pow(u, rate);
            return 1.0f - 0.5f * std::pow(2.0f - u, rate);
        }
        case EaseCurve::ExponentialIn:
            return expIn(t);
        case EaseCurve::ExponentialOut:
            return expOut(t);
        case EaseCurve::ExponentialInOut:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case EaseCurve::SineIn:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case EaseCurve::SineOut:
            return std::sin(t * kPi * 0.5f);
        case EaseCurve::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case EaseCurve::BackIn:
            // Negative until t passes about 0.63: at t = 0.5 it is 0.25 * (1.35079 - 1.70158),
            // about -0.088. BackOut is 1 - BackIn(1 - t), so it reaches about 1.088 at the same t.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case EaseCurve::BackOut: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case EaseCurve::BackInOut: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * ((kBackInOutOvershoot + 1.0f) * u - kBackInOutOvershoot);
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((kBackInOutOvershoot + 1.0f) * v + kBackInOutOvershoot) + 2.0f);
        }
        case EaseCurve::QuadraticIn:
            return t * t;
        case EaseCurve::QuadraticOut:
            return t * (2.0f - t);
        case EaseCurve::QuadraticInOut: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u;
            const float v = u - 1.0f;
            return -0.5f * (v * (v - 2.0f) - 1.0f);
        }
    }
    return t;
}

// A mirrored pair satisfies g(t) = 1 - f(1 - t) for the sine, exponential, back and quadratic
// curves; for the quadratic ones 1 - (1 - t)^2 = t (2 - t).
EaseCurve mirroredCurve(EaseCurve curve) {
    switch (curve) {
        case EaseCurve::In:
            return EaseCurve::Out;
        case EaseCurve::Out:
            return EaseCurve::In;
        case EaseCurve::ExponentialIn:
            return EaseCurve::ExponentialOut;
        case EaseCurve::ExponentialOut:
            return EaseCurve::ExponentialIn;
        case EaseCurve::SineIn:
            return EaseCurve::SineOut;
        case EaseCurve::SineOut:
            return EaseCurve::SineIn;
        case EaseCurve::BackIn:
            return EaseCurve::BackOut;
        case EaseCurve::BackOut:
            return EaseCurve::BackIn;
        case EaseCurve::QuadraticIn:
            return EaseCurve::QuadraticOut;
        case EaseCurve::QuadraticOut:
            return EaseCurve::QuadraticIn;
        default:
            return curve;  // linear and the in-out curves are their own mirror
    }
}

Ease* Ease::create(ActionInterval* action, EaseCurve curve, float rate) {
    if (!action) {
        QV_LOGE("Ease: the action to ease is missing");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused too; zero must be refused because Out
    // divides by the rate.
    if (!(rate > 0.0f) || !std::isfinite(rate)) {
        QV_LOGE("Ease: invalid rate %f", static_cast<double>(rate));
        return nullptr;
    }
    return createAutoreleasedWith<Ease>([&](Ease& a) {
        if (!a.initWithDuration(action->getDuration())) return false;
        // Set and retained only after the base init succeeded, so after a failure inner_ is still
        // null and the destructor releases nothing.
        a.inner_ = action;
        a.inner_->retain();
        a.curve_ = curve;
        a.rate_ = rate;
        return true;
    });
}

Ease::~Ease() {
    if (inner_) inner_->release();
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::update(float progress) {
    // With a Back curve the inner action receives values below 0 or above 1 and has to
    // extrapolate.
    if (target_) inner_->update(easeValue(curve_, progress, rate_));
}

void Ease::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

Ease* Ease::clone() const {
    // No clone of the inner action means no clone of the Ease; otherwise create() takes its own
    // reference to the copy.
    ActionInterval* inner = inner_->clone();
    return inner ? create(inner, curve_, rate_) : nullptr;
}

Ease* Ease::reverse() const {
    ActionInterval* inner = inner_->reverse();
    return inner ? create(inner, mirroredCurve(curve_), rate_) : nullptr;
}

}  // namespace engine
