/*
 * Makes materials and keeps their properties as a short list searched by name.
 */
#include "engine/render/material.h"

std::shared_ptr<Material> Material::Make(std::string_view shader, Blend blend) {
  return std::make_shared<Material>(Material{std::string(shader), blend});
}

const std::shared_ptr<Material>& Material::Additive() {
  // Made on the first call and then shared, so a value set through the pointer changes it for
  // every holder.
  static const auto material = Make({}, Blend::Additive);
  return material;
}

const std::shared_ptr<Material>& Material::Opaque() {
  static const auto material = Make({}, Blend::Opaque);
  return material;
}

float Material::GetFloat(std::string_view name) const {
  for (const Property& property : properties) {
    if (property.name == name) return property.value;
  }
  return 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  for (Property& property : properties) {
    if (property.name != name) continue;
    property.value = value;
    return;
  }
  // Reached only for a new name, so SetFloat keeps names unique. Order counts when materials are
  // compared.
  properties.push_back({std::string(name), value});
}
