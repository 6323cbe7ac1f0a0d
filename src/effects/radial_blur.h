// Blurs a camera's picture outward from a point in the world, for a short time. It sits on the camera's node.
#pragma once

#include "engine/render/image_effect.h"

class RadialBlur final : public ImageEffect {
 public:
  void SetCenter(Vec3 center) { m_center = center; }
  void SetBlurStrength(float strength) { m_NewBlurStrength = strength; }
  void SetBlurWidth(float width) { m_blurWidth = width; }

  // A strength that is not positive keeps the last one.
  void SetCenterStrength(Vec3 center, float strength);

  void SetActive(bool IsActive) { SetEnabled(IsActive); }

  // Blurs for that long from now.
  void SetPlay(float fEndTime);
  void InvokePlayEnd() { SetActive(false); }

  void AddPasses(std::vector<ImagePass>& passes) override;

  std::string m_shader = "FX/RadialBlur";

 private:
  float m_DefalutStrength = 5;
  float m_blurWidth = 0.5f;
  float m_NewBlurStrength = 0;
  Vec3 m_center;
  Material m_material;
};
