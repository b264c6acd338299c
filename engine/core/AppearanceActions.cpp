/*
 * Animates a node's opacity, colour and visibility. Each create builds an action through
 * createAutoreleasedWith, which gives null if the init method refuses the values. Starting reads
 * the node's present state, and each update computes the result afresh from that state and the
 * progress, so rounding does not build up over frames. clone and reverse build new actions from
 * the stored settings, not from the state read at the start.
 */
#include "engine/core/AppearanceActions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// start + (end - start) * progress as a byte; easing may overshoot, so the result is clamped.
uint8_t blendByte(float start, float delta, float progress) {
    const float value = start + delta * progress;
    // Written as a negation so that NaN also ends up as 0; converting NaN to an integer is
    // undefined.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    // The fraction is cut off, not rounded: from 0 to 255 at progress 0.5 gives 127.5, stored as
    // 127.
    return static_cast<uint8_t>(value);
}

}  // namespace

// ---- fades ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleasedWith<FadeTo>([&](FadeTo& a) { return a.initWithOpacity(duration, opacity); });
}

bool FadeTo::initWithOpacity(float duration, uint8_t opacity) {
    if (!initWithDuration(duration)) return false;
    end_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start rather than at creation, so an action run again later begins from the
    // opacity the node has then.
    if (target) start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (!target_) return;
    // The difference is taken in float and may be negative: 200 to 50 at progress 0.5 gives 200 -
    // 75 = 125.
    target_->setOpacity(blendByte(start_, static_cast<float>(end_) - static_cast<float>(start_), progress));
}

FadeTo* FadeTo::clone() const { return create(getDuration(), end_); }

// Runs from whatever opacity the node has up to 255; it does not set the node to 0 first.
FadeIn* FadeIn::create(float duration) {
    return createAutoreleasedWith<FadeIn>([&](FadeIn& a) { return a.initWithOpacity(duration, 255); });
}
FadeIn* FadeIn::clone() const { return create(getDuration()); }
// The opposite ends at 0, not at the opacity the node had before this action ran.
FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) {
    return createAutoreleasedWith<FadeOut>([&](FadeOut& a) { return a.initWithOpacity(duration, 0); });
}
FadeOut* FadeOut::clone() const { return create(getDuration()); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// ---- tints ----

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAutoreleasedWith<TintTo>(
        [&](TintTo& a) { return a.initWithColor(duration, Color3B(red, green, blue)); });
}

bool TintTo::initWithColor(float duration, const Color3B& color) {
    if (!initWithDuration(duration)) return false;
    end_ = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getColor();
}

void TintTo::update(float progress) {
    if (!target_) return;
    // Each channel blends and clamps on its own, so an overshooting easing can hold one at its
    // limit while the others still move.
    auto channel = [progress](uint8_t from, uint8_t to) {
        return blendByte(from, static_cast<float>(to) - static_cast<float>(from), progress);
    };
    target_->setColor(Color3B(channel(start_.r, end_.r), channel(start_.g, end_.g), channel(start_.b, end_.b)));
}

TintTo* TintTo::clone() const { return create(getDuration(), end_); }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAutoreleasedWith<TintBy>(
        [&](TintBy& a) { return a.initWithDeltas(duration, deltaRed, deltaGreen, deltaBlue); });
}

// Deltas are signed 16-bit, as a change may be negative or larger than a byte holds.
bool TintBy::initWithDeltas(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    if (!initWithDuration(duration)) return false;
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getColor();
}

void TintBy::update(float progress) {
    if (!target_) return;
    // Offsets are added to the starting colour, and only the result is clamped.
    target_->setColor(Color3B(blendByte(start_.r, deltaR_, progress), blendByte(start_.g, deltaG_, progress),
                              blendByte(start_.b, deltaB_, progress)));
}

TintBy* TintBy::clone() const { return create(getDuration(), deltaR_, deltaG_, deltaB_); }

// Negated deltas undo the tint only where no channel was clamped: 100 + 200 stops at 255, and the
// reverse then ends at 55.
TintBy* TintBy::reverse() const {
    return create(getDuration(), static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

// ---- blink ----

Blink* Blink::create(float duration, int times) {
    return createAutoreleasedWith<Blink>([&](Blink& a) { return a.initWithTimes(duration, times); });
}

bool Blink::initWithTimes(float duration, int times) {
    // At least one blink is required, because update divides by times_.
    if (times < 1 || !initWithDuration(duration)) return false;
    times_ = times;
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) originalVisible_ = target->isVisible();
}

void Blink::update(float progress) {
    if (!target_) return;
    // Each blink: hidden in the first half of its slice, shown in the second.
    const float slice = 1.0f / static_cast<float>(times_);
    // Negative progress from an easing counts as 0. With two blinks a slice is 0.5: progress 0.1
    // is hidden, 0.3 is past 0.25 and shown, and 0.6 falls 0.1 into the second slice, hidden
    // again.
    const float within = std::fmod(std::max(progress, 0.0f), slice);
    target_->setVisible(within > slice * 0.5f);
}

void Blink::stop() {
    // Needed because the last update can leave the node hidden: with two blinks, progress 1 has
    // remainder 0. It must precede the base stop, which clears target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return create(getDuration(), times_); }
// Blinking has no direction, so the opposite is simply another copy.
Blink* Blink::reverse() const { return clone(); }

}  // namespace engine
