/*
 * Builds shader programs on a real GL context and checks three things: attribute locations and
 * uniform lookups after linking, the error log after a failed build, and rebuilding from the
 * sources that the program kept.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "engine/render/ShaderSources.h"

namespace engine {
namespace {

TEST(GLProgram, LinksWithAttributesBoundInOrder) {
  QV_REQUIRE_GL();
  GLProgram program;
  ASSERT_TRUE(program.initWithSources(shaders::kPositionTextureColorVert, shaders::kPositionTextureColorFrag))
      << program.errorLog();
  EXPECT_TRUE(program.isLinked());
  // Vertex data is fed by location, so these numbers must not depend on the order a driver would
  // pick.
  EXPECT_EQ(program.attributeLocation("a_position"), 0);
  EXPECT_EQ(program.attributeLocation("a_color"), 1);
  EXPECT_EQ(program.attributeLocation("a_texCoord"), 2);
  EXPECT_TRUE(program.usesMVPMatrix());
  EXPECT_FALSE(program.usesPMatrix());
  EXPECT_EQ(program.uniformLocation("no_such_uniform"), -1);
}

TEST(GLProgram, ReportsCompileAndLinkErrorsWithTheLog) {
  QV_REQUIRE_GL();
  struct Case {
    const char* vertex;
    const char* fragment;
    const char* stage;
  } cases[] = {
      {"void main() { gl_Position = vec4(undefinedThing); }", shaders::kPositionColorFrag, "vertex"},
      {shaders::kPositionColorVert, "void main() { gl_FragColor = nope; }", "fragment"},
      // Links only if the varying types agree.
      {"attribute vec4 a_position; varying vec3 v_color; void main() { v_color = vec3(1.0); gl_Position = a_position; }",
       "precision mediump float; varying vec4 v_color; void main() { gl_FragColor = v_color; }", "link"},
  };
  for (const Case& c : cases) {
    GLProgram program;
    EXPECT_FALSE(program.initWithSources(c.vertex, c.fragment)) << c.stage;
    EXPECT_FALSE(program.isLinked());
    // rfind with position 0 matches only at the start, so the log has to begin with the name of
    // the failing stage.
    EXPECT_EQ(program.errorLog().rfind(c.stage, 0), 0u) << program.errorLog();
    // Text must follow the stage name, at least four characters of it.
    EXPECT_GT(program.errorLog().size(), std::string(c.stage).size() + 3) << "the GL log is kept";
  }
}

TEST(GLProgram, ResetRebuildsFromTheKeptSources) {
  QV_REQUIRE_GL();
  GLProgram program;
  ASSERT_TRUE(program.initWithSources(shaders::kPositionColorVert, shaders::kPositionColorFrag));
  unsigned before = program.glName();
  // The object is not told, so it still holds the dead name, and reset has to create a new
  // program.
  glDeleteProgram(before);  // as if the context had been lost
  ASSERT_TRUE(program.reset());
  EXPECT_TRUE(program.isLinked());
  // The attribute bindings must be made again on the rebuilt program.
  EXPECT_EQ(program.attributeLocation("a_color"), 1);
}

}  // namespace
}  // namespace engine
