#version 300 es
// Wipes the picture away from its top.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float AnimateFlowUV_Distance_1;
out vec4 result;

void main() {
  float edge = 1.3 * (1.0 - AnimateFlowUV_Distance_1);
  result = texture(_MainTex, uv) * color * (1.0 - smoothstep(edge - 0.3, edge, uv.y));
}
