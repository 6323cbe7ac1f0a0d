#version 300 es
// Shows one cell of a picture sheet.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float _MainTex_ScaleX, _MainTex_ScaleY, _MainTex_OffsetX, _MainTex_OffsetY;
out vec4 result;

void main() {
  vec2 cell = uv * vec2(_MainTex_ScaleX, _MainTex_ScaleY) + vec2(_MainTex_OffsetX, _MainTex_OffsetY);
  result = texture(_MainTex, cell) * color;
}
