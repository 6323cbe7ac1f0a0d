#version 300 es
// The mean of four by four pixels, from four samples that each lie between four.
precision highp float;
uniform lowp sampler2D _MainTex;
uniform vec2 _TexelSize;
in vec2 uv;
out vec4 result;

void main() {
  vec2 across = vec2(_TexelSize.x, -_TexelSize.y);
  result = (texture(_MainTex, uv + _TexelSize) + texture(_MainTex, uv - _TexelSize) +
            texture(_MainTex, uv + across) + texture(_MainTex, uv - across)) / 4.0;
}
