#version 300 es
// A picture that glows white as the property rises.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float Effect_Fade;
out vec4 result;

void main() {
  vec4 texel = texture(_MainTex, uv) * color;
  result = vec4(mix(texel.rgb, vec3(texel.a), clamp(Effect_Fade, 0.0, 1.0)), texel.a);
}
