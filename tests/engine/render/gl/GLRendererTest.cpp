#include "engine/render/GLRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/gl/GLTestContext.h"

namespace engine {
namespace {

// One axis-aligned quad in design units with a colour.
struct Quad {
    std::array<Vertex, 4> v;
    std::array<uint16_t, 6> i{0, 1, 2, 2, 1, 3};
    TrianglesCommand command;

    Quad(float x, float y, float w, float h, std::array<uint8_t, 4> rgba) {
        float xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
        float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            v[k].x = xs[k];
            v[k].y = ys[k];
            v[k].r = rgba[0];
            v[k].g = rgba[1];
            v[k].b = rgba[2];
            v[k].a = rgba[3];
            v[k].u = us[k];
            v[k].v = vs[k];
        }
    }
    TrianglesCommand* with(unsigned texture, GLProgram* program, BlendFunc blend, GLProgramState* state = nullptr) {
        command.init(0, texture, program, state, blend, v.data(), 4, i.data(), 6);
        return &command;
    }
};

class GLRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        QV_REQUIRE_GL();
        context = test_support::sharedContext();
        renderer = std::make_unique<GLRenderer>();
        renderer->setTarget(context->framebuffer(), context->width(), context->height());
        renderer->setClearColor(0, 0, 0, 1);
        white.initWithData(std::vector<uint8_t>(16, 255).data(), 2, 2);
        textured = GLProgramCache::getInstance().getProgram(GLProgramCache::kPositionTextureColorNoMVP);
        ASSERT_TRUE(textured);
    }
    // Pixel at design point (x, y), y up.
    uint32_t pixelAt(int x, int y) {
        std::vector<uint8_t> p = context->readPixels();
        const uint8_t* c = &p[(static_cast<size_t>(context->height() - 1 - y) * context->width() + x) * 4];
        return (uint32_t(c[0]) << 24) | (uint32_t(c[1]) << 16) | (uint32_t(c[2]) << 8) | c[3];
    }

    GLContext* context = nullptr;
    std::unique_ptr<GLRenderer> renderer;
    Texture2D white;
    GLProgram* textured = nullptr;
};

TEST_F(GLRendererTest, BatchesConsecutiveQuadsOfOneMaterial) {
    std::vector<std::unique_ptr<Quad>> quads;
    for (int k = 0; k < 100; ++k)
        quads.push_back(std::make_unique<Quad>(k % 10 * 10, k / 10 * 10, 8, 8, std::array<uint8_t, 4>{255, 0, 0, 255}));
    renderer->beginFrame();
    for (auto& q : quads) renderer->submit(*q->with(white.glName(), textured, BlendFunc::alphaNonPremultiplied()));
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().vertices, 400);
    EXPECT_EQ(pixelAt(4, 4), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(9, 9), 0x000000FFu);  // the gap between quads

    // A change of blend, texture or program state breaks the batch; going back over quads that
    // overlap starts a new one.
    Texture2D other;
    other.initWithData(std::vector<uint8_t>(16, 255).data(), 2, 2);
    GLProgramState state(textured);
    std::vector<std::unique_ptr<Quad>> stacked;
    for (int k = 0; k < 5; ++k)
        stacked.push_back(std::make_unique<Quad>(k, k, 8, 8, std::array<uint8_t, 4>{255, 0, 0, 255}));
    renderer->beginFrame();
    renderer->submit(*stacked[0]->with(white.glName(), textured, BlendFunc::alphaNonPremultiplied()));
    renderer->submit(*stacked[1]->with(white.glName(), textured, BlendFunc::additive()));
    renderer->submit(*stacked[2]->with(other.glName(), textured, BlendFunc::additive()));
    renderer->submit(*stacked[3]->with(other.glName(), textured, BlendFunc::additive(), &state));
    renderer->submit(*stacked[4]->with(white.glName(), textured, BlendFunc::alphaNonPremultiplied()));
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 5);

    // Apart from the quads in between, the last one joins the first one's call.
    renderer->beginFrame();
    renderer->submit(*quads[0]->with(white.glName(), textured, BlendFunc::alphaNonPremultiplied()));
    renderer->submit(*quads[1]->with(white.glName(), textured, BlendFunc::additive()));
    renderer->submit(*quads[2]->with(other.glName(), textured, BlendFunc::additive()));
    renderer->submit(*quads[3]->with(white.glName(), textured, BlendFunc::alphaNonPremultiplied()));
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_EQ(pixelAt(34, 4), 0xFF0000FFu);
}

TEST_F(GLRendererTest, BlendFactorsAreAppliedAsGiven) {
    struct Case {
        BlendFunc blend;
        std::array<uint8_t, 4> top;
        uint32_t expected;
    } cases[] = {
        // Normal: half of red over blue.
        {BlendFunc::alphaNonPremultiplied(), {255, 0, 0, 128}, 0x80007F00},
        // Additive: red at half alpha added to blue.
        {BlendFunc::additive(), {255, 0, 0, 128}, 0x8000FF00},
        // DST_COLOR, ONE: adds the colour times what is beneath: 128/255 of blue added to blue saturates.
        {BlendFunc::brighten(), {128, 128, 128, 255}, 0x0000FF00},
    };
    for (const Case& c : cases) {
        Quad bottom(0, 0, 20, 20, {0, 0, 255, 255});
        Quad top(0, 0, 20, 20, c.top);
        renderer->beginFrame();
        renderer->submit(*bottom.with(white.glName(), textured, BlendFunc::alphaNonPremultiplied()));
        renderer->submit(*top.with(white.glName(), textured, c.blend));
        renderer->endFrame();
        uint32_t rgb = pixelAt(10, 10) & 0xFFFFFF00u;
        // Allow one step of rounding per channel.
        for (int shift : {24, 16, 8}) {
            int got = static_cast<int>((rgb >> shift) & 0xFF), want = static_cast<int>((c.expected >> shift) & 0xFF);
            EXPECT_NEAR(got, want, 1) << std::hex << c.blend.src << "/" << c.blend.dst << " channel " << shift;
        }
    }
}

TEST_F(GLRendererTest, CustomCommandsRunInQueueOrderAndUnlinkedProgramsDrawNothing) {
    GLProgram broken;
    EXPECT_FALSE(broken.initWithSources("not glsl", "not glsl"));
    Quad a(0, 0, 20, 20, {0, 255, 0, 255});
    Quad b(0, 0, 20, 20, {255, 255, 255, 255});
    std::vector<int> order;
    CustomCommand first, second;
    first.func = [&](GLRenderer&) { order.push_back(1); };
    second.func = [&](GLRenderer&) { order.push_back(2); };
    renderer->beginFrame();
    renderer->submit(*&first);
    renderer->submit(*a.with(white.glName(), textured, BlendFunc::alphaNonPremultiplied()));
    renderer->submit(*&second);
    renderer->submit(*b.with(white.glName(), &broken, BlendFunc::alphaNonPremultiplied()));
    renderer->endFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(pixelAt(10, 10), 0x00FF00FFu);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

}  // namespace
}  // namespace engine

#include "RenderTestFixture.h"
#include "engine/render/LayerColor.h"

namespace engine {
namespace {

class DesignResolutionTest : public test_support::RenderTest {};

TEST_F(DesignResolutionTest, DesignUnitsScaleToTheTargetAndNoBorderCentres) {
    // 128 x 128 pixels showing a 64 x 32 design with no border: one scale, the larger ratio,
    // max(128 / 64, 128 / 32) = 4.
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(64, 32, ResolutionPolicy::NoBorder);
    ASSERT_EQ(director->getScaleX(), 4);
    renderer->setFollowDirector(true);
    // The design area is 256 pixels wide, so a quarter is cut off on each side: design x 16 sits on
    // pixel 0. A 4 x 4 design square at the centre covers 16 x 16 pixels at the target's centre.
    LayerColor* square = LayerColor::create(Color4B(255, 255, 255, 255), 4, 4);
    square->setPosition(30, 14);
    scene->addChild(square);
    Image image = frame();
    EXPECT_EQ(at(image, 64, 64), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 57, 57), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 54, 64), 0x000000FFu);
    EXPECT_EQ(at(image, 64, 74), 0x000000FFu);
    renderer->setFollowDirector(false);
}

}  // namespace
}  // namespace engine
