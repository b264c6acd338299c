/*
 * Plays the script by keeping a cursor, segment_ and step_, that tick() reads and beginStep()
 * moves on. Every tick that runs a step builds a fresh context from the step's clocks, so whatever
 * a step must remember lives in its closure or in the tick counters. The single touch tracker
 * outlives the steps, which lets a press span several ticks. The end of the script and a failed
 * step both pass through finish(), after which ticks do nothing.
 */
#include "ScriptRunner.h"

#include <cstdio>
#include <string>

#include "base/util/GameClock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchTracker.h"

namespace host::playthrough {

void printLayoutCheck(const std::string& picture, const std::vector<std::string>& problems) {
    std::printf("layout check: %s: %zu problems\n", picture.c_str(), problems.size());
    for (const std::string& problem : problems) std::printf("  %s\n", problem.c_str());
}

ScriptRunner::ScriptRunner(std::vector<Segment> segments, Settings settings)
    : segments_(std::move(segments)),
      settings_(std::move(settings)),
      finger_(std::make_unique<engine::TouchTracker>()) {
    beginStep();
}

ScriptRunner::~ScriptRunner() {
    // The scheduled callback captures this, so it has to leave the scheduler before the members
    // go.
    if (!scheduled_) return;
    if (engine::Director* director = engine::Director::getInstance()) director->getScheduler()->unscheduleUpdate(this);
}

void ScriptRunner::start() {
    scheduled_ = true;
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, [this](float dt) { tick(dt); }, 0, false);
}

void ScriptRunner::beginStep() {
    // Segments without steps are passed over, so tick() can index steps[step_] whenever segment_
    // is in range. With 2, 0 and 3 steps, finishing the second step leads straight to segment 2,
    // step 0.
    while (segment_ < segments_.size() && step_ >= segments_[segment_].steps.size()) {
        ++segment_;
        step_ = 0;
    }
    frames_ = 0;
    ticks_ = 0;
    stepStartedMs_ = GetMonotonicTime();
}

bool ScriptRunner::writePicture(const std::string& fileName) {
    const std::string path = settings_.pictureDir + "/" + fileName;
    if (!settings_.camera || !settings_.camera(path)) return false;
    pictures_.push_back(path);
    std::printf("qv_host: play-through: %s\n", path.c_str());
    return true;
}

void ScriptRunner::checkLayout(const std::string& fileName) {
    if (!settings_.layoutCheck) return;
    const std::vector<std::string> problems = settings_.layoutCheck();
    printLayoutCheck(fileName, problems);
    if (!problems.empty()) badLayouts_.push_back(fileName);
}

void ScriptRunner::finish() {
    finished_ = true;
    // A failed step keeps its own message; layout problems become the failure only when no step
    // failed.
    if (failure_.empty() && !badLayouts_.empty() && settings_.layoutProblemsFail) {
        failure_ = "the layout check found problems in " + std::to_string(badLayouts_.size()) + " pictures:";
        for (const std::string& picture : badLayouts_) failure_ += " " + picture;
    }
    finger_->cancelAll();
    if (settings_.endApplication) {
        if (engine::Director* director = engine::Director::getInstance()) director->end();
    }
}

void ScriptRunner::tick(float dt) {
    if (finished_) return;
    if (segment_ >= segments_.size()) {
        finish();
        return;
    }
    const Segment& segment = segments_[segment_];
    const Step& step = segment.steps[step_];
    // The first tick adds no time, so a step starts at 0 frames whatever that dt is: at 30 ticks a
    // second it sees 0, 2, then 4 frames.
    if (ticks_ > 0) frames_ += dt * 60.0f;
    ++ticks_;
    StepContext context(*finger_);
    context.dt = dt;
    context.frames = frames_;
    context.realSeconds = static_cast<double>(GetMonotonicTime() - stepStartedMs_) / 1000.0;
    context.requestSeconds = settings_.requestSeconds;
    context.tick = ticks_;
    context.camera = [this](const std::string& fileName) {
        if (!writePicture(fileName)) return false;
        checkLayout(fileName);
        return true;
    };
    switch (step.tick(context)) {
        case StepState::Running:
            return;
        case StepState::Done:
            ++step_;
            beginStep();
            if (segment_ >= segments_.size()) finish();
            return;
        case StepState::Failed:
            break;
    }
    failedStep_ = step.name;
    const std::string onTop = settings_.onTop ? settings_.onTop() : std::string();
    failure_ = "step \"" + step.name + "\" of the " + segment.name + " segment waited for " +
               (context.waitedFor.empty() ? std::string("its end") : context.waitedFor) +
               (onTop.empty() ? std::string() : "; on top instead: " + onTop);
    QV_LOGE("play-through: %s", failure_.c_str());
    finger_->cancelAll();
    // Goes past the context's camera callback, so this picture gets no layout check, though it
    // joins pictures() when written.
    if (!writePicture("failed-" + step.name + ".png")) QV_LOGE("play-through: no picture of the failed step");
    finish();
}

}  // namespace host::playthrough
