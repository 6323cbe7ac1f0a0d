#version 300 es
// Lightens a picture without changing its outline.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float _Brightness_Fade_1;
out vec4 result;

void main() {
  vec4 texel = texture(_MainTex, uv) * color;
  result = vec4(min(texel.rgb + _Brightness_Fade_1 * texel.a, texel.a), texel.a);
}
