#pragma once
// Groups triangles commands into draw calls without changing what the frame shows. A command
// joins the latest batch of its material (TrianglesCommand::sharesDrawCallWith) when no command
// queued after that batch overlaps it (drawn earlier, it would then land under nothing it should
// cover; each later command's own bounds count, not its batch's); otherwise it opens a new batch
// at the end. Batches are drawn in the order they were opened, their commands in queue order.

#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/RenderCommands.h"

namespace engine {

class BatchPlanner {
public:
    // Most vertices one batch holds (16-bit indices).
    static constexpr uint32_t kMaxVertices = 65535;
    // How many batches back a command looks for one of its material.
    static constexpr size_t kLookBack = 32;

    struct Bounds {
        float minX, minY, maxX, maxY;
    };
    struct Batch {
        const TrianglesCommand* material = nullptr;
        GLProgram* program = nullptr;  // the material's, or one of its commands' that stands in for it
        Bounds bounds{0, 0, 0, 0};     // world bounds of its commands
        uint32_t vertices = 0;
        uint32_t indices = 0;
        int32_t first = -1;  // into the entries, linked by `next`
        int32_t last = -1;
    };

    // The command must stay alive until the batches are drawn or cleared.
    void add(const TrianglesCommand& command);
    const std::vector<Batch>& batches() const { return batches_; }
    bool empty() const { return batches_.empty(); }
    // Calls f(command) for the batch's commands in their queue order.
    template <class F>
    void forEachCommand(const Batch& batch, F&& f) const {
        for (int32_t i = batch.first; i >= 0; i = entries_[static_cast<size_t>(i)].next) {
            f(*entries_[static_cast<size_t>(i)].command);
        }
    }
    void clear() {
        batches_.clear();
        entries_.clear();
    }

private:
    struct Entry {
        const TrianglesCommand* command;
        int32_t next;
        Bounds bounds;  // world bounds of the command
    };
    // Whether a command of the batch shares area with b.
    bool overlaps(const Batch& batch, const Bounds& b) const;
    std::vector<Batch> batches_;
    std::vector<Entry> entries_;
};

}  // namespace engine
