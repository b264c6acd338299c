// One frame of a busy scene: 10,000 nodes, 5,000 running actions, 1,000 scheduled updates,
// drawn through the null renderer.

#include <benchmark/benchmark.h>

#include "engine/core/ActionManager.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransformActions.h"

namespace {

using namespace engine;

// A node with a little per-frame work, like a sprite that follows its model.
class Ticker : public Node {
public:
    // Adds up the elapsed seconds and turns the node by 10 units of rotation per second. At a step
    // of 1/60 s the rotation differs in every frame, so a ticker never stands still.
    void update(float dt) override {
        phase_ += dt;
        setRotation(phase_ * 10.0f);
    }

private:
    float phase_ = 0.0f;
};

// Picks one of four kinds by i % 4, so 5,000 actions split into 1,250 of each. All of them repeat
// forever: a finite action would end during the run, and later iterations would measure a lighter
// frame.
Action* makeAction(int i) {
    switch (i % 4) {
        case 0:
            return RepeatForever::create(
                Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))}));
        case 1:
            return RepeatForever::create(RotateBy::create(1.0f, 360));
        case 2:
            return RepeatForever::create(Sequence::create({FadeTo::create(0.3f, 100), FadeTo::create(0.3f, 255)}));
        default:
            return RepeatForever::create(Ease::create(
                Spawn::create({ScaleTo::create(0.4f, 1.2f), MoveBy::create(0.4f, Vec2(0, 3))}), EaseCurve::BackOut));
    }
}

// 100 groups of 99 leaves plus the groups themselves: 10,000 nodes under the scene.
Scene* buildScene(int nodes, int actions, int updates) {
    Scene* scene = Scene::create();
    const int groups = 100;
    // The group counts as one of its own nodes, hence the minus one: 10000 / 100 - 1 = 99 leaves.
    // A remainder of the division is dropped, so nodes should be a multiple of 100.
    const int perGroup = nodes / groups - 1;
    int made = 0, acting = 0, updating = 0;
    for (int g = 0; g < groups; ++g) {
        Node* group = Node::create();
        group->setPosition(static_cast<float>(g * 12), static_cast<float>(g * 7));
        group->setCascadeOpacityEnabled(true);
        scene->addChild(group, g % 3);
        ++made;
        for (int k = 0; k < perGroup; ++k) {
            Node* leaf;
            // Matches k = 0, 10, ... 90, which is ten leaves in each group and 1,000 over 100
            // groups. A larger value of updates could not be reached with 99 leaves per group.
            if (updating < updates && k % 10 == 0) {
                auto* ticker = createAutoreleased<Ticker>();
                ticker->scheduleUpdate();
                ++updating;
                leaf = ticker;
            } else {
                leaf = Node::create();
            }
            leaf->setContentSize(Size(16, 16));
            leaf->setAnchorPoint(Vec2(0.5f, 0.5f));
            leaf->setPosition(static_cast<float>(k), static_cast<float>(k % 17));
            // Orders run through -2 to 2 again and again, so the order of adding is not the order
            // of drawing and the children need sorting.
            group->addChild(leaf, k % 5 - 2);
            // Even k from 0 to 98 gives 50 leaves per group, 5,000 in all. Every ticker has an
            // even k too, so in the busy scene it has both an action and an update.
            if (acting < actions && k % 2 == 0) {
                leaf->runAction(makeAction(acting));
                ++acting;
            }
            ++made;
        }
    }
    return scene;
}

void BM_BusyFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->runWithScene(buildScene(10000, 5000, 1000));
    // A frame of zero length before the timing, so that the work of the scene's first frame stays
    // out of the figures.
    director->mainLoop(0.0f);
    for (auto _ : state) {
        // A fixed step instead of the real time passed, so that the animation advances equally on
        // fast and slow machines.
        director->mainLoop(1.0f / 60.0f);
    }
    // Read before destroyInstance(), after which the director pointer must not be used. The
    // counters show whether the scene carried the intended load.
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    state.counters["updates"] = static_cast<double>(director->getScheduler()->updateCount());
    Director::destroyInstance();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// The visit alone, with nothing moving: cached transforms.
void BM_StillVisit(benchmark::State& state) {
    Director* director = Director::getInstance();
    // With both limits at zero neither condition in buildScene holds, so all leaves are plain
    // nodes without actions.
    director->runWithScene(buildScene(10000, 0, 0));
    director->mainLoop(0.0f);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    Director::destroyInstance();
}
BENCHMARK(BM_StillVisit)->Unit(benchmark::kMillisecond);

// Replacing the busy scene: every node exits, is cleaned up and freed.
void BM_SceneTeardown(benchmark::State& state) {
    Director* director = Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        director->runWithScene(buildScene(10000, 5000, 1000));
        director->mainLoop(0.0f);
        // Only requests the change. The timed mainLoop below makes the switch, so the release of
        // the old scene falls into the measured part.
        director->replaceScene(Scene::create());
        state.ResumeTiming();
        director->mainLoop(0.0f);
    }
    Director::destroyInstance();
}
BENCHMARK(BM_SceneTeardown)->Unit(benchmark::kMillisecond);

}  // namespace
