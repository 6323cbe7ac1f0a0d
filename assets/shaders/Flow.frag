#version 300 es
// A pattern that runs down through the cell and fades.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float AnimateFlowUV_Speed_1, _Span;
out vec4 result;

void main() {
  float progress = AnimateFlowUV_Speed_1 / _Span;
  float pattern = texture(_MainTex, vec2(uv.x, fract(uv.y + progress))).a;
  result = color * pattern * (1.0 - progress * progress) * sin(3.1416 * uv.y);
}
