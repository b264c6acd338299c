#pragma once
// A page of the mine detail panel (idle, work set-up, working, upgrade), reloaded by the panel
// with the same call whenever it changes page or mine.

#include <functional>

#include "engine/core/Node.h"

class MineSubPanel : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref* sender)>;

    // Shows the mine of that id.
    virtual void loadData(int mineId) = 0;
};
