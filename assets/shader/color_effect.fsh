// Colour wash: the picture blended towards u_amountColor's colour by its alpha (0 leaves the
// picture as it is, 1 paints it in the colour); the picture's coverage stays.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_amountColor;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(mix(color.rgb, u_amountColor.rgb, u_amountColor.a), color.a);
}
