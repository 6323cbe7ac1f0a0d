#version 300 es
// A slanted band of light that crosses the picture.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float _ShinyFX_Pos_1;
out vec4 result;

void main() {
  // The position runs to a quarter turn, fast at first and then slowly; its fourth power evens the band's pace.
  float band = 1.5 * pow(max(_ShinyFX_Pos_1, 0.0) / 1.5708, 4.0) - 0.25;
  float away = abs(0.7 * uv.x + 0.3 * uv.y - band);
  result = texture(_MainTex, uv) * color * 0.7 * (1.0 - smoothstep(0.03, 0.14, away));
}
