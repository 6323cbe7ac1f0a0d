// How something is drawn: a shader, a way of blending, and the values of the shader's named properties.
//
// The shader "Name" is "shaders/Name.frag" of the content, a whole GLSL ES 3.00 fragment shader. It is given
//   in vec2 uv;  in vec4 color;  uniform sampler2D _MainTex;  and, if it asks, uniform float _Time (game time)
//   and uniform vec2 _TexelSize;
// textures and colours are premultiplied, and so must its result be. Widgets that share a material share its values.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

enum class Blend { Alpha, Additive, Opaque };

class Material final {
 public:
  struct Property {
    std::string name;
    float value;
    bool operator==(const Property&) const = default;
  };

  // Without a shader, the texture is multiplied by the colour.
  static std::shared_ptr<Material> Make(std::string_view shader = {}, Blend blend = Blend::Alpha);

  // Shared by everything that only adds light, and by everything that hides what is behind it.
  static const std::shared_ptr<Material>& Additive();
  static const std::shared_ptr<Material>& Opaque();

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  // 0 until it is set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

  bool operator==(const Material&) const = default;

  std::string shader;
  Blend blend = Blend::Alpha;
  std::shared_ptr<Texture> texture;  // for lines, and texture widgets without one of their own
  std::vector<Property> properties;
};
