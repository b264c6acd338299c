// Frozen: the picture's luminance in icy blue, mixed with a little of its own colour.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  vec3 ice = clamp(vec3(0.35, 0.7, 1.0) * (grey + 0.35), 0.0, 1.0);
  gl_FragColor = vec4(mix(color.rgb, ice, 0.75), color.a);
}
