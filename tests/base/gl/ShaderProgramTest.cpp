/*
 * Links the game's shader programs on the real context and checks them by the pixels they produce.
 * Most drawing tests go through one helper that puts a single-colour sprite in the scene, renders
 * a frame and reads back its centre. The programs come from the ShaderProgramManager singleton, so
 * a program linked or a colour set through it is shared state between draws. Other tests look at
 * where the stage sources come from, when linking happens and how a program is spread over a node
 * tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameGLTest.h"
#include "base/ShaderProgram.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Sprite.h"

using test_support::channel;

namespace {

// The linking tests walk this list, so a program left out of it is not covered by them.
const char* const kAllPrograms[] = {
    ShaderProgramName::Default,
    ShaderProgramName::DefaultEtc,
    ShaderProgramName::ButtonPressed,
    ShaderProgramName::ButtonPressed_noMVP,
    ShaderProgramName::GrayEffect,
    ShaderProgramName::GrayEffect_noMVP,
    ShaderProgramName::DarkEffect,
    ShaderProgramName::ColorEffect,
    ShaderProgramName::BattleCardBoss,
    ShaderProgramName::BattleCardNormal,
    ShaderProgramName::BattleSkillPortrait,
    ShaderProgramName::BrightenEffect,
    ShaderProgramName::FreezeEffect,
};

// Pixels are written as 0xRRGGBBAA, and channel 0 is red.
class ShaderProgramTest : public test_support::GameGLTest {
protected:
    // Draws a 32 x 32 sprite of one colour with the program (and uniforms) and reads its centre.
    uint32_t drawWith(const char* programName, uint32_t rgba,
                      const std::function<void(engine::GLProgramState*)>& uniforms = nullptr) {
        engine::Texture2D* texture = test_support::solidTexture("solid", 32, 32, rgba);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(64, 64);
        engine::GLProgram* program = ShaderProgramManager::getInstance()->getProgram(programName);
        // With uniforms the sprite gets a program state of its own, so the values set here belong
        // to this draw and not to other users of the same program. Without them the sprite takes
        // the bare program and whatever values that already carries.
        if (uniforms) {
            engine::GLProgramState* state = engine::GLProgramState::create(program);
            uniforms(state);
            sprite->setGLProgramState(state);
        } else {
            sprite->setGLProgram(program);
        }
        scene->addChild(sprite);
        // The frame has to be rendered while the sprite is still in the scene. The sprite covers
        // 48 to 80 on both axes, so (64, 64) is well away from its edges.
        uint32_t pixel = at(frame(), 64, 64);
        // Taking the sprite out lets one test draw several times without the pictures piling up.
        sprite->removeFromParent();
        return pixel;
    }
};

TEST_F(ShaderProgramTest, EveryProgramLinksWithTheSharedAttributeLocations) {
    for (const char* name : kAllPrograms) {
        SCOPED_TRACE(name);
        engine::GLProgram* program = ShaderProgramManager::getInstance()->getProgram(name);
        ASSERT_NE(program, nullptr);
        EXPECT_TRUE(program->isLinked()) << program->errorLog();
        // Vertex data is fed by fixed index, so position, colour and texture coordinate must sit
        // at 0, 1 and 2 in every program; otherwise a switch of program would read the wrong data.
        EXPECT_EQ(program->attributeLocation("a_position"), 0);
        EXPECT_EQ(program->attributeLocation("a_color"), 1);
        EXPECT_EQ(program->attributeLocation("a_texCoord"), 2);
    }
    // An unknown name gives null rather than a fallback program.
    EXPECT_EQ(ShaderProgramManager::getInstance()->getProgram("NoSuchProgram"), nullptr);
}

TEST_F(ShaderProgramTest, StagesComeFromTheirFilesOrTheStockSources) {
    ShaderProgramManager* manager = ShaderProgramManager::getInstance();
    ShaderProgram* grey = manager->getShader(ShaderProgramName::GrayEffect);
    ShaderProgram* greySprite = manager->getShader(ShaderProgramName::GrayEffect_noMVP);
    EXPECT_EQ(grey->getFshPath(), "gray_effect.fsh");
    // The two grey variants share one fragment stage and differ in the vertex stage: one
    // multiplies by u_MVPMatrix, the other uses u_PMatrix.
    EXPECT_EQ(grey->getFragmentSource(), greySprite->getFragmentSource());
    EXPECT_NE(grey->getVertexSource(), greySprite->getVertexSource());
    EXPECT_NE(grey->getVertexSource().find("u_MVPMatrix"), std::string::npos);
    EXPECT_NE(greySprite->getVertexSource().find("u_PMatrix"), std::string::npos);
    ShaderProgram* stock = manager->getShader(ShaderProgramName::Default);
    // An empty path marks a stage taken from the built-in sources, so its text must still be
    // there.
    EXPECT_TRUE(stock->getVshPath().empty());
    EXPECT_FALSE(stock->getVertexSource().empty());
    EXPECT_NE(manager->getShader(ShaderProgramName::BrightenEffect)->getFragmentSource().find("brightVar"),
              std::string::npos);
}

TEST_F(ShaderProgramTest, ProgramHasNoGLProgramBeforeLinkAndAMissingFileLeavesItsStageEmpty) {
    // Constructing the object already reads its sources; the GL program does not exist until it is
    // linked.
    GrayEffectShader fresh;
    EXPECT_EQ(fresh.getProgram(), nullptr);
    EXPECT_FALSE(fresh.getFragmentSource().empty());

    const std::string empty = ::testing::TempDir() + "qv_no_shaders";
    std::filesystem::create_directories(empty);
    // The switch must come before the next shader is constructed, since that is when its files are
    // read. In an empty directory both stages come out empty, while the name is still set.
    engine::FileUtils::getInstance().setPackageDirectory(empty);
    GrayEffect_noMVPShader missing;
    EXPECT_TRUE(missing.getVertexSource().empty());
    EXPECT_TRUE(missing.getFragmentSource().empty());
    EXPECT_EQ(missing.getName(), ShaderProgramName::GrayEffect_noMVP);
    DefaultShader stock;
    EXPECT_FALSE(stock.getVertexSource().empty());  // stock sources need no file
    std::filesystem::remove_all(empty);
}

TEST_F(ShaderProgramTest, TheRegistryLinksAProgramOnItsFirstUseAndOnlyThatOne) {
    ShaderProgramManager* manager = ShaderProgramManager::getInstance();
    // After this call the shader objects exist with their sources, but none has a GL program yet.
    manager->initShader();
    for (const char* name : kAllPrograms) EXPECT_EQ(manager->getShader(name)->getProgram(), nullptr) << name;
    engine::GLProgram* grey = manager->getProgram(ShaderProgramName::GrayEffect);
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->isLinked()) << grey->errorLog();
    // A second request returns the program already linked instead of building another.
    EXPECT_EQ(manager->getProgram(ShaderProgramName::GrayEffect), grey);
    // Asking for one grey variant must not link its sibling, even though they share a fragment
    // stage.
    EXPECT_EQ(manager->getShader(ShaderProgramName::GrayEffect_noMVP)->getProgram(), nullptr);
    // Linking everything at once fills in the programs that nobody has asked for yet.
    manager->link();
    for (const char* name : kAllPrograms) EXPECT_NE(manager->getShader(name)->getProgram(), nullptr) << name;
}

TEST_F(ShaderProgramTest, EachLookDrawsWhatItsNameSays) {
    struct Case {
        const char* program;
        uint32_t input;
        std::function<void(uint32_t)> check;
    };
    // A tolerance of 3 absorbs rounding in the shader and in the 8-bit frame buffer.
    auto rgb = [](uint32_t pixel, int r, int g, int b) {
        EXPECT_NEAR(channel(pixel, 0), r, 3);
        EXPECT_NEAR(channel(pixel, 1), g, 3);
        EXPECT_NEAR(channel(pixel, 2), b, 3);
    };
    // The three channels must agree exactly; their level is the red weight of the usual luminance
    // formula, 0.299 x 255 = 76.
    auto grey = [](uint32_t pixel) {
        EXPECT_EQ(channel(pixel, 0), channel(pixel, 1));
        EXPECT_EQ(channel(pixel, 1), channel(pixel, 2));
        EXPECT_NEAR(channel(pixel, 0), 76, 3);  // luminance of pure red
    };
    // White input exposes a plain dimming factor: 166 is about 0.65 x 255 and 102 is 0.4 x 255.
    // Black input for the skill portrait shows that light is added, since scaling alone would
    // leave it black. The boss and freeze looks are checked by the order of their channels instead
    // of exact values.
    const Case cases[] = {
        {ShaderProgramName::Default, 0xFF0000FF, [&](uint32_t p) { rgb(p, 255, 0, 0); }},
        {ShaderProgramName::DefaultEtc, 0x0AC81EFF, [&](uint32_t p) { rgb(p, 10, 200, 30); }},
        {ShaderProgramName::GrayEffect, 0xFF0000FF, grey},
        {ShaderProgramName::GrayEffect_noMVP, 0xFF0000FF, grey},
        {ShaderProgramName::ButtonPressed, 0xFFFFFFFF, [&](uint32_t p) { rgb(p, 166, 166, 166); }},
        {ShaderProgramName::ButtonPressed_noMVP, 0xFFFFFFFF, [&](uint32_t p) { rgb(p, 166, 166, 166); }},
        {ShaderProgramName::DarkEffect, 0xFFFFFFFF, [&](uint32_t p) { rgb(p, 102, 102, 102); }},
        {ShaderProgramName::BattleCardBoss, 0xFFFFFFFF,
         [&](uint32_t p) { EXPECT_GT(channel(p, 0), channel(p, 1) + 100); }},
        {ShaderProgramName::BattleCardNormal, 0xFF0000FF, [&](uint32_t p) { rgb(p, 166, 38, 38); }},
        {ShaderProgramName::BattleSkillPortrait, 0x000000FF, [&](uint32_t p) { rgb(p, 51, 38, 0); }},
        {ShaderProgramName::FreezeEffect, 0x808080FF,
         [&](uint32_t p) {
             EXPECT_GT(channel(p, 2), channel(p, 1));
             EXPECT_GT(channel(p, 1), channel(p, 0));
         }},
    };
    for (const Case& c : cases) {
        // Names the program in a failure message, as the checks themselves see just a pixel.
        SCOPED_TRACE(c.program);
        c.check(drawWith(c.program, c.input));
    }
}

TEST_F(ShaderProgramTest, BrightnessOneLeavesThePictureAndHigherValuesLiftIt) {
    auto bright = [](float value) {
        // The value is captured by copy because the returned function runs after this call has
        // ended.
        return [value](engine::GLProgramState* state) { state->setUniformFloat("brightVar", value); };
    };
    uint32_t plain = drawWith(ShaderProgramName::Default, 0x6496C8FF);
    uint32_t one = drawWith(ShaderProgramName::BrightenEffect, 0x6496C8FF, bright(1.0f));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(channel(one, c), channel(plain, c), 1);
    // The input is (100, 150, 200). Doubled it would be (200, 300, 400), so red lands on 200 while
    // green and blue stop at 255.
    uint32_t two = drawWith(ShaderProgramName::BrightenEffect, 0x6496C8FF, bright(2.0f));
    EXPECT_NEAR(channel(two, 0), 200, 3);
    EXPECT_EQ(channel(two, 1), 255);
    EXPECT_EQ(channel(two, 2), 255);
}

TEST_F(ShaderProgramTest, ColorEffectPaintsInItsAmountColor) {
    // Half-strength blue over red: 0.5 x 255 is about 128 in both the red and the blue channel.
    uint32_t washed = drawWith(ShaderProgramName::ColorEffect, 0xFF0000FF, [](engine::GLProgramState* state) {
        state->setUniformVec4("u_amountColor", 0.0f, 0.0f, 1.0f, 0.5f);
    });
    EXPECT_NEAR(channel(washed, 0), 128, 3);
    EXPECT_NEAR(channel(washed, 2), 128, 3);

    auto* shader =
        static_cast<ColorEffectShader*>(ShaderProgramManager::getInstance()->getShader(ShaderProgramName::ColorEffect));
    // This setter takes components from 0 to 255, unlike the uniform above, which runs from 0 to
    // 1. Full alpha replaces the red input entirely.
    shader->setColor({0.0f, 255.0f, 0.0f, 255.0f});
    EXPECT_EQ(shader->getColor()[1], 255.0f);
    // No uniforms are passed, so the colour drawn is the one stored in the shader object.
    uint32_t green = drawWith(ShaderProgramName::ColorEffect, 0xFF0000FF);
    EXPECT_NEAR(channel(green, 0), 0, 3);
    EXPECT_NEAR(channel(green, 1), 255, 3);
    // The shader object belongs to the shared registry, so the colour is set back to zero to keep
    // it out of later draws.
    shader->setColor({0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(ShaderProgramTest, AppendShaderToNodeTreeReachesEveryDrawingNode) {
    engine::Texture2D* texture = test_support::solidTexture("solid", 8, 8, 0xFFFFFFFF);
    engine::Sprite* root = engine::Sprite::createWithTexture(texture);
    engine::Node* plain = engine::Node::create();
    engine::Sprite* leaf = engine::Sprite::createWithTexture(texture);
    // A plain node sits between the two sprites, so the walk has to go on through a node that
    // draws nothing itself to reach the leaf.
    root->addChild(plain);
    plain->addChild(leaf);
    engine::GLProgram* grey = ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP);
    ShaderProgramManager::appendShaderToNodeTree(grey, root);
    EXPECT_EQ(root->getGLProgram(), grey);
    EXPECT_EQ(leaf->getGLProgram(), grey);
}

}  // namespace
