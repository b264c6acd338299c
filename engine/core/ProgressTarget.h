#pragma once
// What the progress actions drive: a node that shows a percentage (0 to 100), such as a progress
// timer. Such a node derives from Node and from this interface.

namespace engine {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace engine
