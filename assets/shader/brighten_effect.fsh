// Brightness flash: the picture's colour times brightVar (1 is the normal look, higher values
// lift it towards white); its coverage unchanged.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float brightVar;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(clamp(color.rgb * brightVar, 0.0, 1.0), color.a);
}
