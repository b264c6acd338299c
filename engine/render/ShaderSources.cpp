/*
 * Holds the GLSL ES sources for textured, washed, alpha-tested and plain coloured drawing. A
 * vertex stage passes colour, and where needed texture coordinates and wash, through varyings to a
 * fragment stage that declares the same names and types, so a varying has to be changed in both.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

const char* const kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureColorNoMVPVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_PMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_PMatrix * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

// The wash fragment stage adds 0.35 to the luminance before tinting: with a white wash at full
// alpha, a grey of 0.5 comes out as 0.85, and greys from 0.65 up are clamped to white.
const char* const kPositionTextureColorWashNoMVPVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec4 a_wash;
uniform mat4 u_PMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_wash;
void main() {
  gl_Position = u_PMatrix * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
  v_wash = a_wash;
}
)";

// The vertex colour multiplies all four channels, so opaque white shows the texture unchanged and
// a lower alpha fades it.
const char* const kPositionTextureColorFrag = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// The wash: the colour's luminance, lifted, in the wash's tone, mixed in by the wash's alpha.
const char* const kPositionTextureColorWashFrag = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_wash;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  vec3 tone = clamp(v_wash.rgb * (grey + 0.35), 0.0, 1.0);
  gl_FragColor = vec4(mix(color.rgb, tone, v_wash.a), color.a);
}
)";

// The test looks at the texture's own alpha before the vertex colour is applied, so fading a node
// does not change the shape cut out. Alpha equal to the threshold is dropped too: 0 removes only
// fully transparent texels, 1 removes everything. The precision statement is required, since
// u_alphaValue and texColor name no precision and fragment floats have no default.
const char* const kPositionTextureColorAlphaTestFrag = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaValue;
void main() {
  vec4 texColor = texture2D(u_texture, v_texCoord);
  if (texColor.a <= u_alphaValue) discard;
  gl_FragColor = v_color * texColor;
}
)";

const char* const kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_color = a_color;
}
)";

const char* const kPositionColorNoMVPVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying lowp vec4 v_color;
void main() {
  gl_Position = u_PMatrix * a_position;
  v_color = a_color;
}
)";

// Samples no texture, so the output is just the vertex colour interpolated across the triangle.
const char* const kPositionColorFrag = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
  gl_FragColor = v_color;
}
)";

}  // namespace engine::shaders
