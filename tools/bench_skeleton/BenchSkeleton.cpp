// Skeleton costs: reading a monster-sized skeleton, and a frame of many animated skeleton nodes
// (update and draw into the null renderer, so the vertex work is measured without GL).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonWriter.h"

namespace {

using namespace engine;

// Shared by the atlas and the skeleton, so that each bone's attachment finds a region of the same
// name.
constexpr int kBones = 24;

// A chain of bones, one slot each, a walk animation keying every bone and slot.
RefPtr<TextureAtlas> makeAtlas() {
    auto atlas = makeRef<TextureAtlas>();
    atlas->addPage("monster.png", 512, 512);
    // Regions sit eight to a row in 64-pixel cells, each 60 wide and high, which leaves a 4-pixel
    // gap. Region 10 lies at (128, 64); the 24 regions fill three rows, well inside the 512-pixel
    // page.
    for (int i = 0; i < kBones; ++i) {
        atlas->addRegion({.name = "part" + std::to_string(i),
                          .page = 0,
                          .x = (i % 8) * 64,
                          .y = (i / 8) * 64,
                          .width = 60,
                          .height = 60});
    }
    return atlas;
}

// Builds the skeleton in memory and writes it out as JSON, so the reader is measured on text from
// the project's own writer and no asset file is needed.
std::string makeSkeletonText() {
    auto data = makeRef<SkeletonData>();
    Skin& skin = data->addSkin("default");
    SkeletonClip walk;
    walk.name = "walk";
    walk.duration = 1;
    for (int i = 0; i < kBones; ++i) {
        std::string name = "part" + std::to_string(i);
        // Bone 0 gets parent -1 and starts the chain; each later bone hangs 20 units along the one
        // before, which is that bone's length.
        int bone = data->addBone({.name = name, .parent = i - 1, .length = 20, .x = i ? 20.0f : 0.0f});
        int slot = data->addSlot({.name = name, .bone = bone, .attachment = name});
        skin.setAttachment(slot, {.name = name, .regionName = name, .width = 60, .height = 60});
        BoneTimelines t;
        t.bone = bone;
        // Eleven keys, 0.1 apart, swing between -10 and 10: k = 3 is 10 at time 0.3. The first and
        // last keys are both -10, so the rotation loops without a jump.
        for (int k = 0; k <= 10; ++k) t.rotate.push_back({k / 10.0f, (k % 2 ? 10.0f : -10.0f), CurveType::Linear});
        t.translate = {{0, 0, 0, CurveType::Linear}, {0.5f, 2, 1, CurveType::Linear}, {1, 0, 0, CurveType::Linear}};
        walk.bones.push_back(t);
        SlotTimelines s;
        s.slot = slot;
        s.color = {{0, Color4F(), CurveType::Linear}, {1, Color4F(1, 0.5f, 0.5f, 1), CurveType::Linear}};
        walk.slots.push_back(s);
    }
    data->addAnimation(walk);
    return writeSkeletonJson(*data);
}

void ReadSkeleton(benchmark::State& state) {
    RefPtr<TextureAtlas> atlas = makeAtlas();
    std::string text = makeSkeletonText();
    for (auto _ : state) {
        // The result dies inside the loop, so freeing it is timed along with reading.
        SkeletonReadResult result = SkeletonJson(1.0f).readText(text, atlas.get());
        benchmark::DoNotOptimize(result.data.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadSkeleton);

void FrameOfSkeletons(benchmark::State& state) {
    RefPtr<TextureAtlas> atlas = makeAtlas();
    // One skeleton data object serves all the nodes; it is read once, outside the timed loop.
    RefPtr<SkeletonData> data = SkeletonJson(1.0f).readText(makeSkeletonText(), atlas.get()).data;
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int64_t i = 0; i < state.range(0); ++i) {
        SkeletonAnimation* node = SkeletonAnimation::createWithData(data.get());
        // A grid of twenty to a row, 50 units apart: node 45 stands at (250, 100).
        node->setPosition(static_cast<float>(i % 20) * 50, static_cast<float>(i / 20) * 50);
        node->setAnimation(0, "walk", true);
        scene->addChild(node);
    }
    // An untimed step of zero length, so that starting the scene is not counted in the first
    // measured frame.
    director->mainLoop(0);
    for (auto _ : state) director->mainLoop(1.0f / 60);
    // An item is one skeleton in one frame, so the rates for 1 and 100 nodes can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Each run ends with the director gone and the pool drained, so the next argument starts with
    // a new director. The atlas and data are locals and outlast this clean-up.
    Director::destroyInstance();
    AutoreleasePool::instance().drain();
}
BENCHMARK(FrameOfSkeletons)->Arg(1)->Arg(100);

}  // namespace
