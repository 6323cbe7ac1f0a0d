#version 300 es
// Light that swells and dies away as the property runs from 0 to 1.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float _Brightness_Fade_1;
out vec4 result;

void main() {
  result = texture(_MainTex, uv) * color * 0.8 * sin(3.1416 * _Brightness_Fade_1);
}
