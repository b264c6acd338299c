#pragma once
// The action family's base classes.
//
// An action runs on one node at a time (its target). Node::runAction hands it to the action
// manager, which calls startWithTarget at once and step(dt) on every following frame until
// isDone(), then stop(). A stopped action may be run again later, on any node (keep a reference
// to it). clone() gives a fresh, not running copy; reverse() the opposite action or null.
//
// Interval actions map the elapsed time to a progress from 0 to 1 and call update(progress);
// easings may pass values outside 0..1. update() and stop() must cope with a null target: a
// composite action may be stopped from inside one of its own steps (a child removed the node).

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {

class Action : public Ref {
public:
    ~Action() override = default;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float progress) { (void)progress; }
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action with a length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    void setDuration(float duration) { duration_ = duration; }

private:
    float duration_ = 0.0f;
};

// An action that runs over time. Subclasses override update(progress) and usually
// startWithTarget (to read their start values; call the base first), clone and reverse.
class ActionInterval : public FiniteTimeAction {
public:
    // False for a negative or non-finite duration. A duration of 0 completes on the first step.
    bool initWithDuration(float duration);
    float getElapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return stepped_ && elapsed_ >= getDuration(); }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

private:
    float elapsed_ = 0.0f;
    bool stepped_ = false;
};

// An action that does its whole work in one step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

private:
    bool done_ = false;
};

}  // namespace engine
