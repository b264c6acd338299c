// Boss card: the picture in shades of red, after its luminance.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(clamp(vec3(grey * 1.3, grey * 0.45, grey * 0.35), 0.0, 1.0), color.a);
}
