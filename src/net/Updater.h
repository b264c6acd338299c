#pragma once
// The node the engine calls every frame, outside any scene: hands finished network replies to
// their callbacks, then re-syncs the server clock when the local hour has changed since the last
// sync (at most once per 15 s of requests) and runs the daily reset of the combat attempts.

#include "engine/core/Node.h"

class Updater : public engine::Node {
public:
    // Never destroyed (one reference held for the life of the process).
    static Updater* getInstance();

    // Schedules the per-frame update in the running Director and resumes the node.
    void start();
    void stop();

    void update(float dt) override;
    void checkServerTime();

private:
    Updater() = default;
};
