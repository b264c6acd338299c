// Without any GL context the drawing nodes still load, measure, update and visit; the null
// renderer takes their commands and draws nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Gives each test a small picture on disk and a running scene, after making sure that no GL
// context is current; with one, the test would not exercise the headless paths.
class HeadlessNodesTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(hasCurrentGLContext());
        ASSERT_FALSE(dir.path().empty());
        picture = dir / "p.png";
        // 16 x 8 pixels of four bytes, each byte 200. The sizes expected below follow from these
        // dimensions.
        Image(16, 8, std::vector<uint8_t>(16 * 8 * 4, 200)).savePNG(picture);
        scene = runScene();
    }
    // The texture and frame caches are singletons that outlive the fixture, so they are emptied
    // here, after the base class has torn down, to keep this picture from later tests.
    void TearDown() override {
        EngineTest::TearDown();
        SpriteFrameCache::getInstance().removeAllSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
    }
    test_support::TempDir dir;
    std::string picture;
    Scene* scene = nullptr;
};

TEST_F(HeadlessNodesTest, NodesWorkOnTheNullRenderer) {
    Sprite* sprite = Sprite::create(picture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    // The texture knows its size but has no GL object behind it; 0 is the name GL never gives to
    // one.
    EXPECT_EQ(sprite->getTexture()->glName(), 0u);
    // The inner rectangle leaves 4 pixels at the left and right and 2 above and below in the 16 x
    // 8 picture.
    Scale9Sprite* nine = Scale9Sprite::create(picture, Rect(), Rect(4, 2, 8, 4));
    ASSERT_TRUE(nine);
    nine->setPreferredSize(Size(100, 40));
    Label* label =
        Label::createWithTTF("headless", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 20);
    ASSERT_TRUE(label);
    EXPECT_GT(label->getContentSize().width, 40);
    ASSERT_NE(label->getLetter(0), nullptr);
    // Cells of 4 x 8 starting at '0' give the picture four characters, '0' to '3'. "12" is then
    // two cells wide, 8 x 8.
    Label* digits = Label::createWithCharMap(picture, 4, 8, '0');
    ASSERT_TRUE(digits);
    digits->setString("12");
    EXPECT_EQ(digits->getContentSize(), Size(8, 8));
    ParticleConfig config;
    config.maxParticles = 10;
    // A life of 1 second outlasts the five steps of 0.05 below, so particles born in them are
    // still there when counted.
    config.life = 1;
    config.emissionRate = 100;
    ParticleSystem* particles = ParticleSystem::createWithConfig(config, sprite->getTexture());
    ASSERT_TRUE(particles);
    DrawNode* draw = DrawNode::create();
    draw->drawDot(Vec2(), 5, Color4F(1, 1, 1, 1));
    // The dot is handed to the clipping node and not added to the scene itself; the layer is the
    // child it clips.
    ClippingNode* clip = ClippingNode::create(draw);
    clip->addChild(LayerColor::create(Color4B(1, 2, 3, 255), 10, 10));
    ProgressTimer* timer = ProgressTimer::create(Sprite::create(picture));
    ASSERT_TRUE(timer);
    timer->setPercentage(40);
    for (Node* n : std::initializer_list<Node*>{sprite, nine, label, digits, particles, clip, timer})
        scene->addChild(n);
    for (int i = 0; i < 5; ++i) Director::getInstance()->mainLoop(0.05f);
    EXPECT_GT(particles->getParticleCount(), 0);
    // The cast proves that the director really runs on the null renderer, and gives access to its
    // count of submitted commands.
    auto* null = dynamic_cast<NullRenderer*>(&Director::getInstance()->getRenderer());
    ASSERT_TRUE(null);
    EXPECT_GT(null->submittedThisFrame(), 5u);
    // What needs GL says so instead of pretending.
    EXPECT_EQ(RenderTexture::create(8, 8), nullptr);
    GLProgram program;
    EXPECT_FALSE(program.initWithSources(shaders::kPositionColorVert, shaders::kPositionColorFrag));
    EXPECT_EQ(program.errorLog(), "no GL context");
    // A failed build still keeps the sources.
    EXPECT_EQ(program.vertexSource(), shaders::kPositionColorVert);
}

}  // namespace
}  // namespace engine
