#version 300 es
// Streaks the picture along the rays from a centre, which itself stays sharp.
precision highp float;
uniform lowp sampler2D _MainTex;
uniform float _BlurStrength;
uniform float _BlurWidth;
uniform float _imgHeight;  // the centre: 0 to 2 from the left
uniform float _imgWidth;   // and 0 to 2 from the top
in vec2 uv;
out vec4 result;

const int kSamples = 8;

void main() {
  vec2 inward = vec2(_imgHeight / 2.0, 1.0 - _imgWidth / 2.0) - uv;
  vec2 stride = inward * min(length(inward) * _BlurStrength, 1.0) * _BlurWidth * 0.1 / float(kSamples);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) sum += texture(_MainTex, uv + stride * float(i));
  result = sum / float(kSamples);
}
