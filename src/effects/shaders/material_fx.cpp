/*
 * Holds the steps that material effects share: finding the widget, starting with a callback, and
 * ending by going back to the pool.
 */
#include "effects/shaders/material_fx.h"

#include "core/services/object_pool_manager.h"
#include "core/util/game_log.h"
#include "engine/ui/widget.h"

void LogBadTemplate(const Node& node) { GameLog::ErrorLog(node.Name() + "정보 설정이 잘못되었습니다!"); }

void SetMaterialFloat(const Widget* widget, std::string_view property, float value) {
  if (widget && widget->GetMaterial()) widget->GetMaterial()->SetFloat(property, value);
}

MaterialFx& MaterialFx::PlayEffect(Action callback) {
  Play();
  // Stored only after Play has returned, so during Play the member still holds whatever was there
  // before.
  _EndCallBack = std::move(callback);
  return *this;
}

MaterialFx& MaterialFx::PlayEffect(int x, int y, Action callback) {
  SetPosition(x, y);
  return PlayEffect(std::move(callback));
}

void MaterialFx::SetUp(float life_time, E_IngameDepth depth) {
  FindBoard();
  f_LifeTime = textureMain ? life_time : 0.0f;
  if (!textureMain) return LogBadTemplate(GetNode());
  if (depth != E_IngameDepth::None) textureMain->SetDepth(ToInt(depth));
}

void MaterialFx::CopyMaterial() {
  // Floats set before this call have gone to the shared material, those set after it to the copy.
  if (textureMain && textureMain->GetMaterial()) textureMain->SetMaterial(textureMain->GetMaterial()->Copy());
}

void MaterialFx::FinishAndRecycle() {
  Stop();
  if (!_EndCallBack) return;
  ObjectPoolManager::Instance().Recycle(&GetNode());
  // The member is emptied before the callback runs, so the callback can play this effect again and
  // its new callback is kept.
  Run(std::exchange(_EndCallBack, {}));
}

void MaterialFx::StartEagerTest(bool is_test, float interval) {
  if (!IsTestingInScene(is_test)) return;
  Play();
  StartTestFx(interval);
}
