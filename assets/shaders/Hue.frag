#version 300 es
// Turns the picture's hue by the property, in degrees.
precision mediump float;

in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
uniform float _ColorHSV_Hue_1;
out vec4 result;

void main() {
  vec4 texel = texture(_MainTex, uv) * color;
  float turn = radians(_ColorHSV_Hue_1);
  // A rotation about the grey axis of colour space.
  vec3 axis = vec3(0.57735);
  vec3 turned = texel.rgb * cos(turn) + cross(axis, texel.rgb) * sin(turn) + axis * dot(axis, texel.rgb) * (1.0 - cos(turn));
  result = vec4(clamp(turned, 0.0, 1.0), texel.a);
}
