#pragma once
// Interval actions on a ProgressTarget's percentage. On a node that is not a ProgressTarget they
// log an error once and do nothing.

#include "engine/core/Action.h"

namespace engine {

class ProgressTarget;

// From the percentage found at the start to the given one.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }

protected:
    ProgressTarget* progressTarget_ = nullptr;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float start_ = 0.0f;
};

}  // namespace engine
