/*
 * Builds shader programs from source, checks what they report, and then draws sprites with them.
 * The first tests work on a GLProgram directly and need nothing but a GL context. The drawing test
 * goes through the program cache and gives sprites GLProgramState objects, which hold uniform
 * values for a program. Its results are read back as pixels of the rendered frame.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ProgramTarget.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/gl/GLTestContext.h"

namespace engine {
namespace {

TEST(GLProgram, LinksWithAttributesBoundInOrder) {
    // Stands before the program is created, since everything after it makes GL calls.
    QV_REQUIRE_GL();
    GLProgram program;
    ASSERT_TRUE(program.initWithSources(shaders::kPositionTextureColorVert, shaders::kPositionTextureColorFrag))
        << program.errorLog();
    EXPECT_TRUE(program.isLinked());
    // Vertex data is matched to attributes by number, so these locations must stay the same from
    // one program to the next.
    EXPECT_EQ(program.attributeLocation("a_position"), 0);
    EXPECT_EQ(program.attributeLocation("a_color"), 1);
    EXPECT_EQ(program.attributeLocation("a_texCoord"), 2);
    EXPECT_TRUE(program.usesMVPMatrix());
    EXPECT_FALSE(program.usesPMatrix());
    // An unknown name gives -1, the value GL itself uses for a uniform that is not there.
    EXPECT_EQ(program.uniformLocation("no_such_uniform"), -1);
}

TEST(GLProgram, ReportsCompileAndLinkErrorsWithTheLog) {
    QV_REQUIRE_GL();
    // The third field is the word the error log must begin with. In the last case both shaders
    // compile on their own, and the mismatch of vec3 and vec4 appears only when they are linked.
    struct Case {
        const char* vertex;
        const char* fragment;
        const char* stage;
    } cases[] = {
        {"void main() { gl_Position = vec4(undefinedThing); }", shaders::kPositionColorFrag, "vertex"},
        {shaders::kPositionColorVert, "void main() { gl_FragColor = nope; }", "fragment"},
        // Links only if the varying types agree.
        {"attribute vec4 a_position; varying vec3 v_color; void main() { v_color = vec3(1.0); gl_Position = "
         "a_position; }",
         "precision mediump float; varying vec4 v_color; void main() { gl_FragColor = v_color; }", "link"},
    };
    for (const Case& c : cases) {
        GLProgram program;
        EXPECT_FALSE(program.initWithSources(c.vertex, c.fragment)) << c.stage;
        EXPECT_FALSE(program.isLinked());
        // rfind with position 0 can match only at the very start, so this is a test for a prefix.
        EXPECT_EQ(program.errorLog().rfind(c.stage, 0), 0u) << program.errorLog();
        // The margin of 3 allows for a separator after the stage name; anything longer means that
        // text from GL follows.
        EXPECT_GT(program.errorLog().size(), std::string(c.stage).size() + 3) << "the GL log is kept";
    }
}

TEST(GLProgram, ResetRebuildsFromTheKeptSources) {
    QV_REQUIRE_GL();
    GLProgram program;
    ASSERT_TRUE(program.initWithSources(shaders::kPositionColorVert, shaders::kPositionColorFrag));
    unsigned before = program.glName();
    glDeleteProgram(before);  // as if the context had been lost
    // reset() gets no sources, so the program has to have kept those from initWithSources. The new
    // name is not compared with the old one, because GL may hand out a deleted name again.
    ASSERT_TRUE(program.reset());
    EXPECT_TRUE(program.isLinked());
    EXPECT_EQ(program.attributeLocation("a_color"), 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ProgramDrawTest : public test_support::RenderTest {};

// A grey picture drawn with a program whose float uniform scales its brightness.
TEST_F(ProgramDrawTest, ProgramStatesCarryUniformsPerNode) {
    const char* brighten = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float brightVar;
void main() {
  vec4 c = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(c.rgb * brightVar, c.a);
}
)";
    std::string error;
    GLProgram* program = GLProgramCache::getInstance().addProgramFromSources(
        "BrightenTest", shaders::kPositionTextureColorNoMVPVert, brighten, &error);
    ASSERT_TRUE(program) << error;
    EXPECT_EQ(GLProgramCache::getInstance().getProgram("BrightenTest"), program);
    std::string grey = test_support::solidPicture("grey.png", 10, 10, {100, 100, 100, 255});
    Sprite* a = Sprite::create(grey);
    Sprite* b = Sprite::create(grey);
    Sprite* stock = Sprite::create(grey);
    ASSERT_TRUE(a && b && stock);
    // Two states over one program, each with its own brightVar. Were the value stored in the
    // program, the second call would overwrite the first and both sprites would look alike.
    GLProgramState* twice = GLProgramState::create(program);
    GLProgramState* half = GLProgramState::create(program);
    twice->setUniformFloat("brightVar", 2);
    half->setUniformFloat("brightVar", 0.5f);
    half->setUniformVec4("not_in_the_program", 1, 2, 3, 4);  // passed over
    a->setGLProgramState(twice);
    b->setGLProgramState(half);
    a->setPosition(10, 10);
    b->setPosition(30, 10);
    stock->setPosition(50, 10);
    // The stock program with the full matrix draws like the sprite program.
    Sprite* mvp = Sprite::create(grey);
    mvp->setGLProgram(GLProgramCache::getInstance().getProgram(GLProgramCache::kPositionTextureColor));
    mvp->setPosition(70, 10);
    for (Sprite* s : {a, b, stock, mvp}) scene->addChild(s);
    Image image = frame();
    // The grey is 100, or 0x64. Doubled it is 200 = 0xC8, halved it is 50 = 0x32, and the two
    // sprites without brightVar keep 0x64. The tolerance of 1 covers rounding.
    EXPECT_RGB_NEAR(at(image, 10, 10), 0xC8C8C800u, 1);
    EXPECT_RGB_NEAR(at(image, 30, 10), 0x32323200u, 1);
    EXPECT_RGB_NEAR(at(image, 50, 10), 0x64646400u, 1);
    EXPECT_RGB_NEAR(at(image, 70, 10), 0x64646400u, 1);
    // A program that failed to link is not cached and its name gives nothing.
    EXPECT_FALSE(GLProgramCache::getInstance().addProgramFromSources("Broken", "nope", "nope", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(GLProgramCache::getInstance().getProgram("Broken"), nullptr);
    // The value comes back in room for four floats, and components says how many of them count.
    // For a float uniform that is one.
    std::array<float, 4> value{};
    int components = 0;
    ASSERT_TRUE(twice->uniform("brightVar", value, components));
    EXPECT_EQ(components, 1);
    EXPECT_EQ(value[0], 2);

    // One shared state per program; a program handed to every drawing node of a subtree.
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(program);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), shared);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(nullptr), nullptr);
    // Zero brightness makes every sprite that uses this state black, whatever it drew with before.
    shared->setUniformFloat("brightVar", 0);
    // The walk reaches nodes of any kind, and the cast picks out those that can take a program.
    // Each gets the same state, replacing the one set on it earlier.
    Node::walkInDrawOrder(scene, [&](Node* node) {
        if (auto* target = dynamic_cast<ProgramTarget*>(node)) target->setGLProgramState(shared);
    });
    image = frame();
    for (int x : {10, 30, 50, 70}) {
        SCOPED_TRACE(x);
        EXPECT_RGB_NEAR(at(image, x, 10), 0x00000000u, 1);
    }
    // Comes after the last frame, which still draws with the shared state.
    GLProgramState::clearSharedStates();
}

}  // namespace
}  // namespace engine
