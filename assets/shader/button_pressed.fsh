// Pressed look: the picture darkened to 65 %, its coverage unchanged.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(color.rgb * 0.65, color.a);
}
