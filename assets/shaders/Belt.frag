#version 300 es
// A belt whose pattern runs once through the cell, downwards.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float AnimateFlowUV_Speed_1, _Span;
out vec4 result;

void main() {
  float pattern = texture(_MainTex, vec2(uv.x, fract(uv.y + AnimateFlowUV_Speed_1 / _Span))).a;
  float corner = length(max(abs(uv - 0.5) - 0.33, 0.0));
  result = color * mix(0.24, 0.9, pattern) * smoothstep(0.175, 0.16, corner);
}
