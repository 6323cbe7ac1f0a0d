#version 300 es
// Light that breathes, every 0.8 s from the moment given, and never quite goes out.
precision highp float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float _Time;
uniform float _TimeSeed;
out vec4 result;

void main() {
  result = texture(_MainTex, uv) * color * (0.4 + 0.6 * abs(sin((_Time - _TimeSeed) * 3.927)));
}
