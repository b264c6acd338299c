/*
 * Each command is reduced to a world-space box, then compared with recent batches from newest to
 * oldest until one can share its draw call or blocks the way. The commands of all batches lie in
 * one entry list in queue order, and every batch threads its own chain through that list by index.
 * Batches and entries refer to each other by position, so they must be cleared together.
 */
#include "engine/render/BatchPlanner.h"

#include <algorithm>

#include "engine/render/GLProgram.h"

namespace engine {

namespace {

// Reads the first vertex unconditionally, so the command must have at least one; add() turns empty
// commands away before calling this.
BatchPlanner::Bounds worldBounds(const TrianglesCommand& c) {
    BatchPlanner::Bounds b{c.vertices[0].x, c.vertices[0].y, c.vertices[0].x, c.vertices[0].y};
    for (uint32_t i = 1; i < c.vertexCount; ++i) {
        b.minX = std::min(b.minX, c.vertices[i].x);
        b.maxX = std::max(b.maxX, c.vertices[i].x);
        b.minY = std::min(b.minY, c.vertices[i].y);
        b.maxY = std::max(b.maxY, c.vertices[i].y);
    }
    const AffineTransform& t = c.modelView;
    if (t == AffineTransform::identity()) return b;
    // The corners of the local box through the model-view.
    const float xs[2] = {b.minX, b.maxX}, ys[2] = {b.minY, b.maxY};
    BatchPlanner::Bounds w{0, 0, 0, 0};
    // The low bit of k picks x and the high bit picks y, so k = 2 is (minX, maxY). All four
    // corners are needed because a rotation or shear can make any of them the extreme one.
    for (int k = 0; k < 4; ++k) {
        const float x = xs[k & 1], y = ys[k >> 1];
        const float wx = t.a * x + t.c * y + t.tx, wy = t.b * x + t.d * y + t.ty;
        if (k == 0) {
            w = {wx, wy, wx, wy};
        } else {
            w = {std::min(w.minX, wx), std::min(w.minY, wy), std::max(w.maxX, wx), std::max(w.maxY, wy)};
        }
    }
    return w;
}

// Shared area, not a shared edge: no pixel centre lies in both.
bool overlaps(const BatchPlanner::Bounds& a, const BatchPlanner::Bounds& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

}  // namespace

bool BatchPlanner::overlaps(const Batch& batch, const Bounds& b) const {
    // The batch's box is the union of its commands' boxes, so missing it rules out every command
    // without walking the chain. Hitting it proves nothing, since the box may lie in a gap between
    // two commands.
    if (!engine::overlaps(batch.bounds, b)) return false;
    for (int32_t i = batch.first; i >= 0; i = entries_[static_cast<size_t>(i)].next) {
        if (engine::overlaps(entries_[static_cast<size_t>(i)].bounds, b)) return true;
    }
    return false;
}

void BatchPlanner::add(const TrianglesCommand& command) {
    if (!command.vertexCount || !command.indexCount) return;
    const Bounds b = worldBounds(command);
    Batch* target = nullptr;
    // With 40 batches the search covers indices 39 down to 8; with 32 or fewer it covers them all.
    const size_t stop = batches_.size() > kLookBack ? batches_.size() - kLookBack : 0;
    for (size_t i = batches_.size(); i > stop; --i) {
        Batch& batch = batches_[i - 1];
        if (batch.material->sharesDrawCallWith(command)) {
            // A full batch also ends the search: the command then opens a new batch instead of
            // moving ahead of this one, against which it was not tested for overlap.
            if (batch.vertices + command.vertexCount <= kMaxVertices) target = &batch;
            break;
        }
        if (overlaps(batch, b)) break;
    }
    if (!target) {
        batches_.push_back(Batch{&command, command.program, b, 0, 0, -1, -1});
        target = &batches_.back();
    } else {
        if (command.program && command.program->standsInFor(target->program)) target->program = command.program;
        Bounds& grown = target->bounds;
        grown = {std::min(grown.minX, b.minX), std::min(grown.minY, b.minY), std::max(grown.maxX, b.maxX),
                 std::max(grown.maxY, b.maxY)};
    }
    // Links are indices, not pointers, because push_back may move the entries.
    const auto index = static_cast<int32_t>(entries_.size());
    entries_.push_back(Entry{&command, -1, b});
    if (target->last >= 0) {
        entries_[static_cast<size_t>(target->last)].next = index;
    } else {
        target->first = index;
    }
    target->last = index;
    target->vertices += command.vertexCount;
    target->indices += command.indexCount;
}

}  // namespace engine
