// Which commands share a draw call: only those whose earlier drawing nothing in between covers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/render/BatchPlanner.h"
#include "engine/render/GLProgram.h"

namespace engine {
namespace {

// A quad of a texture over [x0, x1] x [y0, y1]; blend 'a' (alpha) or '+' (additive).
struct Quad {
    unsigned texture;
    float x0, y0, x1, y1;
    char blend = 'a';
    AffineTransform modelView = AffineTransform::identity();
};

struct Case {
    const char* name;
    std::vector<Quad> quads;
    // The batches in drawing order, each the indices of its quads in their drawing order.
    std::vector<std::vector<int>> batches;
};

// Turns quads into commands, adds them to a planner in list order and reads the batches back as
// quad indices. It owns the vertices and commands, so it has to stay alive while the planner is
// asked about them.
class Planned {
public:
    explicit Planned(const std::vector<Quad>& quads) {
        for (const Quad& q : quads) {
            // Corners 0 and 1 lie on y0, 2 and 3 on y1, with the even ones on x0 and the odd ones
            // on x1. The triangles 0-1-2 and 2-1-3 of kIndices then fill the rectangle.
            std::vector<Vertex>& v = vertices_.emplace_back(4);
            v[0].x = v[2].x = q.x0;
            v[1].x = v[3].x = q.x1;
            v[0].y = v[1].y = q.y0;
            v[2].y = v[3].y = q.y1;
            TrianglesCommand& c = commands_.emplace_back();
            // The two null pointers and the index array are the same for every quad, so only
            // texture, blend and model-view can tell two materials apart.
            c.init(0, q.texture, nullptr, nullptr,
                   q.blend == '+' ? BlendFunc::additive() : BlendFunc::alphaNonPremultiplied(), v.data(), 4, kIndices,
                   6, q.modelView);
            planner_.add(c);
        }
    }
    std::vector<std::vector<int>> batches() const {
        std::vector<std::vector<int>> out;
        for (const BatchPlanner::Batch& batch : planner_.batches()) {
            std::vector<int>& ids = out.emplace_back();
            planner_.forEachCommand(batch, [&](const TrianglesCommand& c) { ids.push_back(indexOf(c)); });
        }
        return out;
    }
    BatchPlanner& planner() { return planner_; }

private:
    // Finds a command by address, not by content, since a case may hold two identical quads, as
    // the first and third of "another blend in between, overlapping" are. A command that is not
    // one of ours gives -1, which no expected batch contains.
    int indexOf(const TrianglesCommand& c) const {
        for (size_t i = 0; i < commands_.size(); ++i)
            if (&commands_[i] == &c) return static_cast<int>(i);
        return -1;
    }
    static constexpr uint16_t kIndices[6] = {0, 1, 2, 2, 1, 3};
    std::deque<std::vector<Vertex>> vertices_;
    // A deque leaves its elements in place as it grows at the end. In a vector, adding a later
    // command could move the earlier ones, and indexOf would no longer find the addresses that the
    // planner was given.
    std::deque<TrianglesCommand> commands_;
    BatchPlanner planner_;
};

TEST(BatchPlannerTest, MergesOnlyWhereNothingInBetweenOverlaps) {
    // Moves a quad at x 0 to 10 onto x 100 to 110, exactly where the third quad of the model-view
    // case lies.
    const AffineTransform onto = AffineTransform::translation(100, 0);
    // In "joins the latest batch of its material", quad 2 lies under nothing but over quad 1, so
    // it cannot go back to quad 0 and opens a second batch of texture 1. Quad 3 at x 300 overlaps
    // nothing and could join either batch; the expected {2, 3} pins the choice to the later one.
    const std::vector<Case> cases = {
        {"consecutive, one material, overlapping", {{1, 0, 0, 10, 10}, {1, 5, 5, 15, 15}}, {{0, 1}}},
        {"across a command that lies apart",
         {{1, 0, 0, 10, 10}, {2, 50, 0, 60, 10}, {1, 100, 0, 110, 10}},
         {{0, 2}, {1}}},
        {"a command in between covers the later one",
         {{1, 0, 0, 10, 10}, {2, 100, 0, 110, 10}, {1, 105, 5, 115, 15}},
         {{0}, {1}, {2}}},
        // The middle quad lies over the first one only: the third may be drawn before it.
        {"the one in between covers only the earlier batch",
         {{1, 0, 0, 10, 10}, {2, 5, 5, 15, 15}, {1, 100, 0, 110, 10}},
         {{0, 2}, {1}}},
        // The batch in between spans the later quad, but none of its own quads overlaps it.
        {"a batch in between whose quads lie around it",
         {{1, 0, 0, 10, 10}, {2, 50, 0, 60, 10}, {2, 90, 0, 100, 10}, {1, 70, 0, 80, 10}},
         {{0, 3}, {1, 2}}},
        {"a batch in between with one quad over it",
         {{1, 0, 0, 10, 10}, {2, 50, 0, 60, 10}, {2, 72, 2, 78, 8}, {1, 70, 0, 80, 10}},
         {{0}, {1, 2}, {3}}},
        {"edges that touch share no pixel", {{1, 0, 0, 10, 10}, {2, 10, 0, 20, 10}, {1, 20, 0, 30, 10}}, {{0, 2}, {1}}},
        {"joins the latest batch of its material",
         {{1, 0, 0, 10, 10}, {2, 100, 0, 110, 10}, {1, 100, 0, 110, 10}, {1, 300, 0, 310, 10}},
         {{0}, {1}, {2, 3}}},
        {"the same texture with another blend", {{1, 0, 0, 10, 10}, {1, 50, 0, 60, 10, '+'}}, {{0}, {1}}},
        {"another blend in between, overlapping",
         {{1, 0, 0, 10, 10}, {1, 0, 0, 10, 10, '+'}, {1, 0, 0, 10, 10}},
         {{0}, {1}, {2}}},
        // Bounds are taken through the model-view: the middle quad is moved onto the third.
        {"a model-view moves the one in between onto it",
         {{1, 0, 0, 10, 10}, {2, 0, 0, 10, 10, 'a', onto}, {1, 100, 0, 110, 10}},
         {{0}, {1}, {2}}},
        {"an own model-view is another material", {{1, 0, 0, 10, 10}, {1, 0, 0, 10, 10, 'a', onto}}, {{0}, {1}}},
    };
    // Batch order and the order within each batch are both compared, so a right grouping drawn in
    // the wrong order fails too.
    for (const Case& c : cases) {
        EXPECT_EQ(Planned(c.quads).batches(), c.batches) << c.name;
    }
}

TEST(BatchPlannerTest, LooksBackOnlySoFar) {
    // One material, then as many others apart from everything as a command looks back over.
    std::vector<Quad> quads = {{1, 0, 0, 10, 10}};
    // Each filler has its own texture, from 10 up, and its own place: the first spans x 20 to 30,
    // the next 40 to 50. None can merge or overlap, so each is a batch of its own.
    for (size_t i = 0; i < BatchPlanner::kLookBack; ++i)
        quads.push_back({static_cast<unsigned>(10 + i), 20.0f * static_cast<float>(i + 1), 0,
                         20.0f * static_cast<float>(i + 1) + 10, 10});
    // Same material as the first quad but at y 100, clear of everything. Only the distance back to
    // the first batch can keep it from merging.
    quads.push_back({1, 0, 100, 10, 110});
    // The first quad, kLookBack fillers and the last quad, which found no partner.
    EXPECT_EQ(Planned(quads).batches().size(), BatchPlanner::kLookBack + 2);
    // With kLookBack - 1 fillers left, the last quad merges into the first batch: 1 + (kLookBack -
    // 1) batches in all.
    quads.erase(quads.begin() + 1);  // one fewer in between: it reaches the first
    const auto batches = Planned(quads).batches();
    ASSERT_EQ(batches.size(), BatchPlanner::kLookBack);
    EXPECT_EQ(batches.front(), (std::vector<int>{0, static_cast<int>(quads.size() - 1)}));
}

TEST(BatchPlannerTest, AFullBatchTakesNoMore) {
    // Two vertices short of the limit, so the four of the small quad would bring the batch to
    // kMaxVertices + 2. Material and blend are equal, which leaves the vertex count as the only
    // reason to split.
    std::vector<Vertex> many(BatchPlanner::kMaxVertices - 2);
    std::vector<uint16_t> indices = {0, 1, 2};
    TrianglesCommand big;
    big.init(0, 1, nullptr, nullptr, BlendFunc::alphaNonPremultiplied(), many.data(),
             static_cast<uint32_t>(many.size()), indices.data(), 3);
    Vertex quad[4];
    quad[1].x = quad[3].x = 10;
    quad[2].y = quad[3].y = 10;
    const uint16_t quadIndices[6] = {0, 1, 2, 2, 1, 3};
    TrianglesCommand small;
    small.init(0, 1, nullptr, nullptr, BlendFunc::alphaNonPremultiplied(), quad, 4, quadIndices, 6);
    BatchPlanner planner;
    planner.add(big);
    planner.add(small);
    ASSERT_EQ(planner.batches().size(), 2u);
    // The second batch takes its material from the small command itself, checked by address.
    EXPECT_EQ(planner.batches()[1].material, &small);
    EXPECT_EQ(planner.batches()[0].vertices, BatchPlanner::kMaxVertices - 2);
}

TEST(BatchPlannerTest, AStandInProgramSharesItsBasesBatchAndDrawsIt) {
    RefPtr<GLProgram> base = makeRef<GLProgram>(), standIn = makeRef<GLProgram>(), other = makeRef<GLProgram>();
    // Makes commands of standIn batch together with those of base. The third program has no such
    // tie and must stay apart.
    standIn->setStandInFor(base.get());
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    // Side by side, nothing overlapping: plain, stand-in, unrelated, plain; then the stand-in first.
    std::deque<std::vector<Vertex>> quads;
    std::deque<TrianglesCommand> commands;
    // Adds one quad drawn with the given program. The quads and commands live outside the lambda
    // because the planners are still read after it returns.
    auto add = [&](BatchPlanner& planner, GLProgram* program) {
        std::vector<Vertex>& v = quads.emplace_back(4);
        // The size already counts the new quad, so the first lies at x 20 to 30 and the second at
        // 40 to 50. The count runs on into the second planner, where the quads are still 10 apart.
        v[0].x = v[2].x = static_cast<float>(quads.size()) * 20;
        v[1].x = v[3].x = v[0].x + 10;
        v[2].y = v[3].y = 10;
        TrianglesCommand& c = commands.emplace_back();
        c.init(0, 1, program, nullptr, BlendFunc::alphaNonPremultiplied(), v.data(), 4, indices, 6);
        planner.add(c);
    };
    BatchPlanner mixed;
    for (GLProgram* p : {base.get(), standIn.get(), other.get(), base.get()}) add(mixed, p);
    ASSERT_EQ(mixed.batches().size(), 2u);
    EXPECT_EQ(mixed.batches()[0].program, standIn.get());
    EXPECT_EQ(mixed.batches()[0].vertices, 12u);
    EXPECT_EQ(mixed.batches()[1].program, other.get());
    BatchPlanner standInFirst;
    // The reverse order: a base command that joins later must not switch the batch back to the
    // base program.
    for (GLProgram* p : {standIn.get(), base.get()}) add(standInFirst, p);
    ASSERT_EQ(standInFirst.batches().size(), 1u);
    EXPECT_EQ(standInFirst.batches()[0].program, standIn.get());
}

}  // namespace
}  // namespace engine
