#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderCommands.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace test_support {
namespace {

// Keeps a copy of every triangle command of the last frame.
class RecordingRenderer : public Renderer {
public:
    struct Drawn {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        unsigned texture;
        BlendFunc blend;
    };
    void beginFrame() override { frame.clear(); }
    void submit(RenderCommand& command) override {
        auto* t = dynamic_cast<TrianglesCommand*>(&command);
        if (!t) return;
        frame.push_back({std::vector<Vertex>(t->vertices, t->vertices + t->vertexCount),
                         std::vector<uint16_t>(t->indices, t->indices + t->indexCount), t->texture, t->blend});
    }
    void endFrame() override {}
    std::vector<Drawn> frame;
};

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<RecordingRenderer>();
        renderer = recorder.get();
        Director::getInstance()->setRenderer(std::move(recorder));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
        data = loadData();
        node = SkeletonAnimation::createWithData(data.get());
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
    }
    void TearDown() override {
        Director::destroyInstance();
        AutoreleasePool::instance().drain();
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(dt);
    }
    // The drawn quads of the last frame, in drawing order (four vertices each).
    std::vector<Vertex> quads() const {
        std::vector<Vertex> all;
        for (const auto& d : renderer->frame) all.insert(all.end(), d.vertices.begin(), d.vertices.end());
        return all;
    }

    RecordingRenderer* renderer = nullptr;
    Scene* scene = nullptr;
    RefPtr<SkeletonData> data;
    SkeletonAnimation* node = nullptr;
};

TEST_F(SkeletonAnimationTest, AdvancesWithTheSchedulerAndStopsWhilePaused) {
    std::vector<std::string> log;
    node->setCompleteListener([&](TrackEntry* e) { log.push_back("complete " + e->getAnimationName()); });
    node->setEventListener([&](TrackEntry*, const SkeletonEvent& e) { log.push_back("event " + e.getName()); });
    TrackEntry* walk = node->setAnimation(0, "walk", true);
    ASSERT_NE(walk, nullptr);
    frames(4, 0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"event hit", "complete walk"}));

    node->pause();
    frames(4, 0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 1.0f);
    EXPECT_EQ(log.size(), 2u);
    node->resume();
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 1.25f);

    // Out of the scene it does not advance either; back in, it goes on.
    node->retain();
    node->removeFromParent();
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 1.25f);
    scene->addChild(node);
    node->release();
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 1.5f);

    node->setTimeScale(2.0f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 2.0f);
}

TEST_F(SkeletonAnimationTest, AListenerMayRemoveTheNode) {
    bool ended = false;
    TrackEntry* attack = node->setAnimation(0, "attack", false);
    node->setTrackCompleteListener(attack, [&](TrackEntry*) { node->removeFromParent(); });
    node->setTrackEndListener(attack, [&](TrackEntry* e) { ended = e->getAnimationName() == "attack"; });
    frames(3, 0.25f);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SkeletonAnimationTest, BonesCanBeFoundTurnedAndPlaced) {
    EXPECT_EQ(node->findBone("no_such_bone"), nullptr);
    Bone* body = node->findBone("body");
    ASSERT_NE(body, nullptr);
    Vec2 p;
    ASSERT_TRUE(node->getBonePosition("paoshen", p));
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    body->setRotation(90);  // counter-clockwise: the gun bone swings to the left
    ASSERT_TRUE(node->getBonePosition("paoshen", p));
    EXPECT_NEAR(p.x, -10.0f, 1e-5);
    EXPECT_NEAR(p.y, 0.0f, 1e-5);
    EXPECT_NEAR(node->findBone("paoshen")->getWorldRotation(), 90.0f, 1e-4);
    EXPECT_FALSE(node->getBonePosition("nope", p));
    body->setRotation(0);
    body->setScale(2, 3);  // a parent's scale stretches its children's offsets
    ASSERT_TRUE(node->getBonePosition("paoshen", p));
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 60.0f);
    body->setScale(1, 1);

    // A change made after the animation's update shows in the same frame.
    node->setAnimation(0, "walk", true);
    node->schedule([&](float) { node->findBone("paoshen")->setRotation(-30); }, "aim");
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->findBone("paoshen")->getRotation(), -30.0f);
}

TEST_F(SkeletonAnimationTest, QuadsSitWhereTheBonesAndAttachmentsPutThem) {
    node->setPosition(100, 50);
    frames(1, 0);
    std::vector<Vertex> v = quads();
    ASSERT_EQ(v.size(), 8u);                // body, then gun
    ASSERT_EQ(renderer->frame.size(), 1u);  // one page: one command
    EXPECT_EQ(renderer->frame[0].indices, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    // Body: 16 x 16 centred on its bone at (10, 0).
    EXPECT_FLOAT_EQ(v[0].x, 102);
    EXPECT_FLOAT_EQ(v[0].y, 42);
    EXPECT_FLOAT_EQ(v[3].x, 118);
    EXPECT_FLOAT_EQ(v[3].y, 58);
    // Gun: 8 x 16 on the gun bone at (10, 20).
    EXPECT_FLOAT_EQ(v[4].x, 106);
    EXPECT_FLOAT_EQ(v[4].y, 62);
    EXPECT_FLOAT_EQ(v[7].x, 114);
    EXPECT_FLOAT_EQ(v[7].y, 78);
    // Texture coordinates from the 64 x 32 page: body is its top-left 16 x 16.
    EXPECT_FLOAT_EQ(v[0].u, 0);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[3].u, 0.25f);
    EXPECT_FLOAT_EQ(v[3].v, 0);

    Rect bounds = node->getSkeletonBounds();
    EXPECT_EQ(bounds, Rect(2, -8, 16, 36));
}

TEST_F(SkeletonAnimationTest, SkinsAndAttachmentsSwitch) {
    EXPECT_FALSE(node->setSkin("no_such_skin"));
    ASSERT_TRUE(node->setSkin("gold"));
    frames(1, 0);
    std::vector<Vertex> v = quads();
    ASSERT_EQ(v.size(), 8u);
    // Gold's body is the trimmed arm region: the lower and upper quarters are cut away.
    EXPECT_FLOAT_EQ(v[0].y, -4);
    EXPECT_FLOAT_EQ(v[3].y, 4);
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    // The gun comes from the default skin, which gold lacks.
    EXPECT_FLOAT_EQ(v[4].y, 12);

    EXPECT_FALSE(node->setAttachment("gun", "no_such_attachment"));
    EXPECT_FALSE(node->setAttachment("no_such_slot", "gun"));
    ASSERT_TRUE(node->setAttachment("gun", ""));
    frames(1, 0);
    EXPECT_EQ(quads().size(), 4u);
    ASSERT_TRUE(node->setAttachment("gun", "gun"));
    ASSERT_TRUE(node->setSkin(""));
    frames(1, 0);
    v = quads();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[0].y, -8);  // the default body again

    // A skin of the caller's, over a region of the same atlas, twice as wide.
    Skin mine("mine");
    RegionAttachment wide{.name = "body", .regionName = "body", .width = 32, .height = 16};
    wide.region = data->getAtlas()->findRegion("body");
    mine.setAttachment(0, wide);
    node->setSkin(&mine);
    frames(1, 0);
    v = quads();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[0].x, -6);
    EXPECT_FLOAT_EQ(v[3].x, 26);
    node->setSkin(nullptr);
}

TEST_F(SkeletonAnimationTest, ColourOpacityAndBlendReachTheVertices) {
    node->setColor(Color3B(255, 128, 0));
    node->setOpacity(128);
    node->setBlendFunc(BlendFunc::additive());
    node->setAnimation(0, "walk", false);
    frames(1, 0.25f);  // the body slot fades to 0.75
    std::vector<Vertex> v = quads();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].r, 255);
    EXPECT_EQ(v[0].g, 128);
    EXPECT_EQ(v[0].b, 0);
    EXPECT_EQ(v[0].a, 96);   // 0.75 x 128
    EXPECT_EQ(v[4].a, 128);  // the gun keeps its own alpha
    EXPECT_EQ(renderer->frame[0].blend, BlendFunc::additive());
    // At the end the body is fully transparent and the gun hidden: nothing is handed over.
    frames(3, 0.25f);
    EXPECT_TRUE(renderer->frame.empty());
}

TEST(SkeletonAnimationCreate, NeedsData) {
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithFiles("none.json", "none.atlas", 1.0f), nullptr);
    RefPtr<SkeletonData> data = loadData();
    SkeletonAnimation* node = SkeletonAnimation::createWithData(data.get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getSkeletonData(), data.get());
    EXPECT_GT(data->getReferenceCount(), 1u);  // the node holds the shared data
    EXPECT_NE(node->findAnimation("walk"), nullptr);
    EXPECT_EQ(node->findAnimation("no_such_animation"), nullptr);
    EXPECT_EQ(node->setAnimation(0, "no_such_animation", true), nullptr);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(data->getReferenceCount(), 1u);
    Director::destroyInstance();
}

}  // namespace
}  // namespace test_support
