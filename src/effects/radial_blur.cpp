/*
 * Feeds a world point and a strength into one blur pass, which SetPlay switches on and a delayed
 * call switches off.
 */
#include "effects/radial_blur.h"

#include "engine/render/camera.h"

void RadialBlur::SetCenterStrength(Vec3 center, float strength) {
  SetCenter(center);
  if (strength > 0) SetBlurStrength(strength);
}

void RadialBlur::SetPlay(float fEndTime) {
  // Without this, the end of an earlier call would cut the new blur short.
  CancelInvoke("InvokePlayEnd");
  SetActive(true);
  Invoke("InvokePlayEnd", fEndTime, [this] { InvokePlayEnd(); });
}

void RadialBlur::AddPasses(std::vector<ImagePass>& passes) {
  const Camera* camera = GetNode().Get<Camera>();
  if (!camera) return;
  const Vec2 center = camera->WorldToViewport(m_center);
  m_material.shader = m_shader;
  m_material.SetFloat("_BlurStrength", m_NewBlurStrength > 0 ? m_NewBlurStrength : m_DefalutStrength);
  m_material.SetFloat("_BlurWidth", m_blurWidth);
  // Despite the names, this carries x and the next line the flipped y: the middle of the view
  // gives 1 and 1.
  m_material.SetFloat("_imgHeight", 2 * center.x);
  m_material.SetFloat("_imgWidth", -2 * (center.y - 1));
  passes.push_back({m_material});
}
