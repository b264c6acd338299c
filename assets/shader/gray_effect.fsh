// Greyed look (locked or unaffordable): the tinted picture's luminance on all three channels.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(grey, grey, grey, color.a);
}
