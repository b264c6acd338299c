#pragma once
// The steps a segment is written with: a finger's taps, holds, drags and pinches, the back key,
// typing, waits and pictures. Waits count frames of 1/60 s of game time.

#include <functional>
#include <optional>
#include <string>

#include "Step.h"
#include "engine/base/Vec2.h"

namespace host::playthrough {

// How long a control may take to show before a tap on it fails.
constexpr int APPEAR_FRAMES = 120;
// Frames a screen is given to settle before its picture.
constexpr int SETTLE_FRAMES = 30;

// How many server requests in a row a wait covers (or answers from other threads): it then lasts
// at least that many of the request layer's time-outs in real time, however fast the game clock runs.
struct Covers {
    int requests = 0;
};
// How long a wait allows for each request it covers, from the request layer's time-outs in
// seconds (total 0: none): the longest one form post can last by them, and a margin.
double requestAllowanceSeconds(long total, long connect, long lowSpeedTime);

// Taps the centre of the topmost node of that name once it shows and can be pressed.
Step tapNode(const std::string& name, int appearFrames = APPEAR_FRAMES);
// Taps a point that the function gives (a place of the screen, not a control); nothing there
// fails the step with `what`.
Step tapAt(const std::string& what, std::function<std::optional<engine::Vec2>()> point);
// A finger down at where(0), moved each frame to where(progress) and up at where(1) after the
// frames; where() answering nothing fails the step with `what`.
Step hold(const std::string& what, std::function<std::optional<engine::Vec2>(float progress)> where, int frames);
// Down on the named node's centre, along the line to the point, up there.
Step dragNode(const std::string& name, std::function<std::optional<engine::Vec2>()> to, int frames);
// Two fingers either side of the centre, from one gap to the other.
Step pinch(const std::string& what, engine::Vec2 centre, float fromGap, float toGap, int frames);
// The device's back key.
Step backKey();
// Types into the edit box that is open for editing.
Step typeText(const std::string& text);
// Waits until the condition holds; fails with `what` after the frames.
Step waitUntil(const std::string& what, std::function<bool()> condition, int frames, Covers covers = {});
// Lets the frames pass.
Step settle(int frames = SETTLE_FRAMES);
// Writes `name`.png.
Step picture(const std::string& name);

}  // namespace host::playthrough
