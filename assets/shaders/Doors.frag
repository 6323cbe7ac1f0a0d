#version 300 es
// Two doors that slide apart, or with a negative span together.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float AnimateFlowUV_Speed_1, _Span;
out vec4 result;

void main() {
  float gap = _Span > 0.0 ? AnimateFlowUV_Speed_1 : -_Span - AnimateFlowUV_Speed_1;
  result = texture(_MainTex, uv) * color * smoothstep(gap, gap + 0.02, abs(uv.x - 0.5));
}
