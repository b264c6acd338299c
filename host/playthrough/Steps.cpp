/*
 * Builds the steps a script is made of: each factory captures its arguments in a closure that the
 * runner then ticks once a frame. Targets are looked up while the step runs, not when the script
 * is built, so a script can name nodes that do not exist yet. Gestures press on tick 1, move by
 * the game time passed since, and lift on the tick that reaches full progress. Waits compare the
 * context's clocks with their limits, and a failing step leaves what it expected in the context.
 */
#include "Steps.h"

#include <algorithm>

#include <cmath>
#include <memory>
#include <vector>

#include "NodeFinder.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Node.h"
#include "engine/core/TouchTracker.h"
#include "engine/ui/EditBox.h"

namespace host::playthrough {

namespace {

// Separate ids keep the gestures' touches apart. hold() and dragNode() share one, which works
// because steps run one after the other and each lifts or cancels its finger before it ends.
constexpr int TAP_FINGER = 1;
constexpr int HOLD_FINGER = 2;
constexpr int PINCH_FINGERS[2] = {3, 4};

// The node of that name if a finger could press it; else null, with why not in *problem.
engine::Node* pressable(const std::string& name, std::string* problem) {
    engine::Node* node = findNamed(name);
    if (node == nullptr) {
        *problem = "there is none";
        return nullptr;
    }
    *problem = whyNotTappable(node);
    if (!problem->empty()) {
        *problem = "it is " + *problem;
        return nullptr;
    }
    return node;
}

// "the cover scene" as "the-cover-scene", for step and file names.
std::string kebab(std::string text) {
    // A failed step's name becomes part of a picture's file name, where a slash would point into
    // another directory. "the buy popup's plus" turns into "the-buy-popup-s-plus".
    for (char& c : text)
        if (c == ' ' || c == '/' || c == '"' || c == '\'') c = '-';
    return text;
}

std::string controlWanted(const std::string& name, const std::string& problem) {
    return "a visible, enabled node named \"" + name + "\" (" + problem + ")";
}

}  // namespace

// Looks the node up again on each tick and taps as soon as it can be pressed, so a control may
// appear or become enabled late. Once appearFrames have passed it fails with the reason found on
// that last tick.
Step tapNode(const std::string& name, int appearFrames) {
    return {"tap-" + name, [name, appearFrames](StepContext& context) {
                std::string problem;
                if (engine::Node* node = pressable(name, &problem)) {
                    context.finger.tap(worldCentre(node), TAP_FINGER);
                    return StepState::Done;
                }
                if (context.frames < static_cast<float>(appearFrames)) return StepState::Running;
                return context.fail(controlWanted(name, problem));
            }};
}

// Asks for the point once and does not wait: no point on the first tick fails the run, so whatever
// it depends on must be awaited by an earlier step.
Step tapAt(const std::string& what, std::function<std::optional<engine::Vec2>()> point) {
    return {"tap-" + kebab(what), [what, point = std::move(point)](StepContext& context) {
                const std::optional<engine::Vec2> at = point();
                if (!at) return context.fail(what);
                context.finger.tap(*at, TAP_FINGER);
                return StepState::Done;
            }};
}

Step hold(const std::string& what, std::function<std::optional<engine::Vec2>(float)> where, int frames) {
    return {"hold-" + kebab(what), [what, where = std::move(where), frames](StepContext& context) {
                const float progress = frames > 0 ? std::fmin(1.0f, context.frames / static_cast<float>(frames)) : 1.0f;
                // With frames at 0 progress is already 1 on the first tick; forcing 0 there still
                // gives a press at the start and a lift at the end, one tick later.
                const std::optional<engine::Vec2> point = where(context.tick == 1 ? 0.0f : progress);
                if (!point) {
                    context.finger.cancelled({HOLD_FINGER});
                    return context.fail(what);
                }
                if (context.tick == 1) {
                    context.finger.began(HOLD_FINGER, *point);
                    return StepState::Running;
                }
                if (progress < 1.0f) {
                    context.finger.moved(HOLD_FINGER, *point);
                    return StepState::Running;
                }
                context.finger.moved(HOLD_FINGER, *point);
                context.finger.ended(HOLD_FINGER, *point);
                return StepState::Done;
            }};
}

// The start point is shared because the closure cannot change its own captures; tick 1 fills it in
// and later ticks read it. The target is asked for again on each later tick, so the finger follows
// one that moves. From x 100 to 300 over 20 frames, frame 5 puts the finger at 150.
Step dragNode(const std::string& name, std::function<std::optional<engine::Vec2>()> to, int frames) {
    auto from = std::make_shared<engine::Vec2>();
    return {"drag-" + name, [name, to = std::move(to), frames, from](StepContext& context) {
                if (context.tick == 1) {
                    std::string problem;
                    engine::Node* node = pressable(name, &problem);
                    if (node == nullptr) return context.fail(controlWanted(name, problem));
                    *from = worldCentre(node);
                    context.finger.began(HOLD_FINGER, *from);
                    return StepState::Running;
                }
                const std::optional<engine::Vec2> end = to();
                if (!end) {
                    // Cancelled rather than ended, so that losing the target does not count as a
                    // drop at the last point.
                    context.finger.cancelled({HOLD_FINGER});
                    return context.fail("a place to drag \"" + name + "\" to");
                }
                const float progress = frames > 0 ? std::fmin(1.0f, context.frames / static_cast<float>(frames)) : 1.0f;
                const engine::Vec2 point = *from + (*end - *from) * progress;
                context.finger.moved(HOLD_FINGER, point);
                if (progress < 1.0f) return StepState::Running;
                context.finger.ended(HOLD_FINGER, point);
                return StepState::Done;
            }};
}

Step pinch(const std::string& what, engine::Vec2 centre, float fromGap, float toGap, int frames) {
    return {"pinch-" + kebab(what), [centre, fromGap, toGap, frames](StepContext& context) {
                const float progress = frames > 0 ? std::fmin(1.0f, context.frames / static_cast<float>(frames)) : 1.0f;
                // Each finger sits half the gap from the centre. Going from 200 to 400, halfway
                // through the gap is 300 and the fingers are 150 to either side.
                const float half = (context.tick == 1 ? fromGap : fromGap + (toGap - fromGap) * progress) / 2;
                const std::vector<engine::TouchTracker::Point> points = {
                    {PINCH_FINGERS[0], centre - engine::Vec2(half, 0)},
                    {PINCH_FINGERS[1], centre + engine::Vec2(half, 0)}};
                if (context.tick == 1) {
                    context.finger.began(points);
                    return StepState::Running;
                }
                context.finger.moved(points);
                if (progress < 1.0f) return StepState::Running;
                context.finger.ended(points);
                return StepState::Done;
            }};
}

Step backKey() {
    // Sends only the release, and is done without checking that anything reacted; a step that
    // depends on the result has to wait for it.
    return {"back-key", [](StepContext&) {
                engine::EventKeyboard released(engine::KeyCode::Back, false);
                engine::EventDispatcher::getInstance().dispatch(released);
                return StepState::Done;
            }};
}

Step typeText(const std::string& text) {
    return {"type", [text](StepContext& context) {
                engine::EditBox* box = engine::EditBox::getEditingBox();
                if (box == nullptr) return context.fail("an edit box open for typing");
                if (!box->insertText(text)) return context.fail("the open edit box to take \"" + text + "\"");
                return StepState::Done;
            }};
}

// With no total limit, 10 s to connect and 15 s of low speed, the longest post is 25 s and the
// allowance 36.25 s. A total of 20 s caps it to 20 and gives 30 s.
double requestAllowanceSeconds(long total, long connect, long lowSpeedTime) {
    // A post connects within the connect time-out and is dropped once it stalls for the low-speed
    // time; a total time-out ends it sooner.
    const long stalled = connect + lowSpeedTime;
    const double longest = static_cast<double>(total > 0 ? std::min(total, stalled) : stalled);
    // A quarter more: a retry of the server time may slip into a chain of four; and 5 s for the
    // reply to be handled and the next request queued on a loaded machine.
    return longest * 1.25 + 5.0;
}

// Fails only when both limits are used up: game frames and real seconds, which drift apart when
// the game runs slowly or a server stalls. With 3600 frames, Covers{4} and requests of 20 s, a
// game at full speed passes the frame limit after 60 s but goes on waiting until 80 s. The
// condition is tested first, so one that comes true on the last tick still passes.
Step waitUntil(const std::string& what, std::function<bool()> condition, int frames, Covers covers) {
    return {"wait-" + kebab(what), [what, condition = std::move(condition), frames, covers](StepContext& context) {
                if (condition()) return StepState::Done;
                const bool framesOut = context.frames >= static_cast<float>(frames);
                const bool requestOut = context.realSeconds >= context.requestSeconds * covers.requests;
                if (framesOut && requestOut) return context.fail(what);
                return StepState::Running;
            }};
}

Step settle(int frames) {
    // Counts game time, so slow ticks need fewer of them; 0 frames is done on the first tick.
    return {"settle", [frames](StepContext& context) {
                return context.frames >= static_cast<float>(frames) ? StepState::Done : StepState::Running;
            }};
}

Step picture(const std::string& name) {
    const std::string file = name + ".png";
    Step step{"picture-" + name, [file](StepContext& context) {
                  if (context.camera && context.camera(file)) return StepState::Done;
                  return context.fail("the picture " + file + " to be written");
              }};
    // Kept on the step as well, so that the picture's name can be read without running it:
    // Segment::pictures() lists it and returnSegment() leaves such steps out.
    step.picture = file;
    return step;
}

}  // namespace host::playthrough
