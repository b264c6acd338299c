// Pictures whose coverage is kept in a separate texture (compressed formats without alpha): with
// u_hasAlphaTexture set to 1 the alpha is the red channel of u_alphaTexture; left at 0 (its
// default) the picture's own alpha is used, so the look is the ordinary textured drawing.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_alphaTexture;
uniform float u_hasAlphaTexture;
void main() {
  vec4 color = texture2D(u_texture, v_texCoord);
  float alpha = mix(color.a, texture2D(u_alphaTexture, v_texCoord).r, u_hasAlphaTexture);
  gl_FragColor = v_color * vec4(color.rgb, alpha);
}
