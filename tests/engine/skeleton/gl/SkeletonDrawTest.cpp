#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ShaderSources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/engine/render/gl/RenderTestFixture.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

namespace test_support {
namespace {

using test_support::RenderTest;
using test_support::RGBA;

constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kYellow = 0xFFFF00FF,
                   kBlack = 0x000000FF;

// The fixture's page: body red, arm green, and the gun stored turned: its left half (the
// displayed bottom) blue, its right half (the displayed top) yellow.
class SkeletonDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        test_support::writePicture("tester.png", 64, 32, [](int x, int y) -> RGBA {
            if (x < 16 && y < 16) return {255, 0, 0, 255};
            if (x < 32 && y < 8) return {0, 255, 0, 255};
            if (x >= 32 && x < 40 && y < 8) return {0, 0, 255, 255};
            if (x >= 40 && x < 48 && y < 8) return {255, 255, 0, 255};
            return {0, 0, 0, 0};
        });
        std::string atlas = test_support::writeText("tester.atlas", writeAtlasText(*makeAtlas()));
        std::string json = test_support::writeText("tester.json", writeSkeletonJson(*makeData()));
        node = SkeletonAnimation::createWithFiles(json, atlas, 1.0f);
        ASSERT_NE(node, nullptr);
        node->setPosition(64, 48);
        scene->addChild(node);
    }
    SkeletonAnimation* node = nullptr;
};

TEST_F(SkeletonDrawTest, RegionsAppearWhereTheirBonesAre) {
    engine::Image image = frame();
    EXPECT_RGB_NEAR(at(image, 74, 48), kRed, 2);  // body: 16 x 16 around (74, 48)
    EXPECT_RGB_NEAR(at(image, 67, 41), kRed, 2);
    EXPECT_RGB_NEAR(at(image, 64, 48), kBlack, 2);  // left of the body
    EXPECT_RGB_NEAR(at(image, 74, 58), kBlack, 2);  // between body and gun
    EXPECT_RGB_NEAR(at(image, 74, 63), kBlue, 2);   // gun: 8 x 16 around (74, 68), turned upright
    EXPECT_RGB_NEAR(at(image, 74, 73), kYellow, 2);
    EXPECT_RGB_NEAR(at(image, 80, 68), kBlack, 2);

    // The gun bone turned a quarter to the right: the gun now lies along x.
    node->findBone("paoshen")->setRotation(-90);
    image = frame();
    EXPECT_RGB_NEAR(at(image, 74, 63), kBlack, 2);
    EXPECT_RGB_NEAR(at(image, 71, 68), kBlue, 2);
    EXPECT_RGB_NEAR(at(image, 77, 68), kYellow, 2);
}

TEST_F(SkeletonDrawTest, ColourAndProgramStateApply) {
    node->setColor(engine::Color3B(0, 255, 0));
    engine::Image image = frame();
    EXPECT_RGB_NEAR(at(image, 74, 63), kBlack, 2);  // blue times green
    EXPECT_RGB_NEAR(at(image, 74, 73), kGreen, 2);  // yellow times green
    node->setColor(engine::Color3B::WHITE);

    // A look of the game's: every visible pixel in one uniform colour.
    auto program = makeRef<engine::GLProgram>();
    ASSERT_TRUE(program->initWithSources(engine::shaders::kPositionTextureColorNoMVPVert, R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_tint;
void main() {
  gl_FragColor = vec4(u_tint.rgb, texture2D(u_texture, v_texCoord).a * v_color.a);
}
)")) << program->errorLog();
    engine::GLProgramState* state = engine::GLProgramState::create(program.get());
    state->setUniformVec4("u_tint", 0, 1, 0, 1);
    node->setGLProgramState(state);
    image = frame();
    EXPECT_RGB_NEAR(at(image, 74, 48), kGreen, 2);
    EXPECT_RGB_NEAR(at(image, 74, 63), kGreen, 2);
    EXPECT_RGB_NEAR(at(image, 64, 48), kBlack, 2);
    node->setGLProgramState(nullptr);
    image = frame();
    EXPECT_RGB_NEAR(at(image, 74, 48), kRed, 2);
}

TEST_F(SkeletonDrawTest, AWashedSkeletonTonesItsPictureAndStillSharesTheDrawCall) {
    SkeletonAnimation* washed = SkeletonAnimation::createWithData(node->getSkeletonData());
    ASSERT_NE(washed, nullptr);
    washed->setPosition(20, 20);
    washed->setWash(engine::Color4B(89, 179, 255, 191));  // icy blue over three quarters
    scene->addChild(washed);
    engine::Image image = frame();
    // Red's luminance (0.299) lifted by 0.35 in the tone, mixed in by 0.75.
    EXPECT_RGB_NEAR(at(image, 30, 20), 0x6B577C00u, 3);
    EXPECT_RGB_NEAR(at(image, 74, 48), kRed, 2);  // the plain one as it was
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    washed->setWash(engine::Color4B(89, 179, 255, 0));
    EXPECT_RGB_NEAR(at(frame(), 30, 20), kRed, 0);
}

TEST_F(SkeletonDrawTest, NodesOfOneSkeletonShareADrawCall) {
    SkeletonAnimation* other = SkeletonAnimation::createWithData(node->getSkeletonData());
    ASSERT_NE(other, nullptr);
    other->setPosition(20, 20);
    scene->addChild(other);
    engine::Image image = frame();
    EXPECT_RGB_NEAR(at(image, 30, 20), kRed, 2);
    EXPECT_RGB_NEAR(at(image, 74, 48), kRed, 2);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

// A picture cut to what it shows, its region keeping the offset of the cut and the whole size,
// draws the same pixels in the same place as the whole picture: turned, scaled and between pixels.
TEST_F(SkeletonDrawTest, ATrimmedRegionDrawsWhereTheWholePictureWould) {
    node->removeFromParent();
    auto shown = [](int x, int y) -> RGBA {  // of the whole 24 x 16 picture, from its top-left
        if (x < 6 || x > 15 || y < 3 || y > 10) return {0, 0, 0, 0};
        return {static_cast<uint8_t>(25 * (x - 5)), static_cast<uint8_t>(30 * (y - 2)), 128,
                static_cast<uint8_t>(x == 6 ? 128 : 255)};
    };
    test_support::writePicture("whole.png", 24, 16, shown);
    // The shown part with a clear pixel around it: columns 5 to 16, rows 2 to 11.
    test_support::writePicture("cut.png", 12, 10, [&](int x, int y) { return shown(x + 5, y + 2); });
    auto skeletonOf = [](const std::string& name, int width, int height, const char* placement) {
        const std::string atlas = test_support::writeText(
            name + ".atlas", "\n" + name + ".png\nsize: " + std::to_string(width) + "," + std::to_string(height) +
                                 "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\npic\n  rotate: false\n"
                                 "  xy: 0, 0\n  size: " +
                                 std::to_string(width) + ", " + std::to_string(height) + "\n" + placement +
                                 "  index: -1\n");
        auto data = makeRef<SkeletonData>();
        const int root = data->addBone({.name = "root"});
        const int slot = data->addSlot({.name = "pic", .bone = root, .attachment = "pic"});
        data->addSkin("default").setAttachment(slot,
                                               {.name = "pic", .regionName = "pic", .x = 3, .width = 24, .height = 16});
        const std::string json = test_support::writeText(name + ".json", writeSkeletonJson(*data));
        SkeletonAnimation* made = SkeletonAnimation::createWithFiles(json, atlas, 1.0f);
        if (made) {
            made->setPosition(64.3f, 47.6f);
            made->setScale(2.6f);
            made->setRotation(17);
        }
        return made;
    };
    SkeletonAnimation* whole = skeletonOf("whole", 24, 16, "  orig: 24, 16\n  offset: 0, 0\n");
    // From the bottom: rows 12 to 15 of the whole picture lie under the cut.
    SkeletonAnimation* cut = skeletonOf("cut", 12, 10, "  orig: 24, 16\n  offset: 5, 4\n");
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(cut, nullptr);
    scene->addChild(whole);
    scene->addChild(cut);
    cut->setVisible(false);
    const engine::Image expected = frame();
    whole->setVisible(false);
    cut->setVisible(true);
    const engine::Image actual = frame();
    ASSERT_EQ(actual.width(), expected.width());
    int shownPixels = 0, differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const uint32_t e = expected.pixel(x, y), a = actual.pixel(x, y);
            shownPixels += e != kBlack;
            for (int k = 0; k < 3; ++k) differing += std::abs(channel(e, k) - channel(a, k)) > 2 ? 1 : 0;
        }
    }
    EXPECT_GT(shownPixels, 300);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace test_support
