#pragma once
// Polls the social data transport's completion flags once per frame on the GL thread and reports
// each finished kind of request. A node driven by the scheduler alone, never attached to a scene.

#include <set>

#include "engine/core/Node.h"

enum CheckType { CHECK_DATA = 0, CHECK_SCORES = 1, CHECK_PICS = 2, CHECK_STRANGER_PICS = 3 };

class ResultChecker : public engine::Node {
public:
    ResultChecker() = default;
    ~ResultChecker() override;
    // Watches one more kind (every started kind is reported) and polls from the next frame on.
    void start(CheckType kind);
    // Stops polling.
    void stop();
    bool isWatching(CheckType kind) const { return watched_.count(kind) != 0; }
    void update(float dt) override;

protected:
    std::set<CheckType> watched_;
};

// Watches the stranger pictures of one download.
class StrangerResultChecker : public ResultChecker {
public:
    ~StrangerResultChecker() override;
    void update(float dt) override;
};
