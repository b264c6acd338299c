// Skill portrait: the picture warmed with a golden glow added to every covered pixel.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(clamp(color.rgb + vec3(0.2, 0.15, 0.0), 0.0, 1.0), color.a);
}
