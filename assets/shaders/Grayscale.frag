#version 300 es
// Drains the colour from a picture.
precision highp float;
uniform lowp sampler2D _MainTex;
uniform float _Amount;
in vec2 uv;
out vec4 result;

void main() {
  vec4 picture = texture(_MainTex, uv);
  float brightness = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
  result = vec4(mix(picture.rgb, vec3(brightness), _Amount), picture.a);
}
