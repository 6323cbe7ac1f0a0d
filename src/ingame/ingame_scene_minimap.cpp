// The stroke minimap of the draw input: a window that shows the stroke as it grows, and how it ended.
#include "core/state/my_player_prefs.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/tween/tween.h"
#include "ingame/draw_board.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"

namespace {

constexpr std::string_view kHideMinimap = "Invoke_EndDraw";
constexpr float kFailedScale = 1.2f;
constexpr float kFailedPopTime = 0.3f;

bool IsMinimapRound() { return !IngameData::IsTutorial() && MyPlayerPrefs::IsInputDraw(); }

}  // namespace

void IngameScene::BeginDraw(Vec2 cell, bool single) {
  if (!IsMinimapRound() || !obj_Minimap || panel_UseInfo->GetIsActiveSkillGuide()) return;

  // A hide still pending from the last stroke would otherwise close the window in the middle of
  // this one.
  CancelInvoke(kHideMinimap);
  obj_Minimap->SetLocalScale(1.0f);
  obj_Minimap->Show();
  obj_DrawFailed->Hide();
  DrawBoard->Begin(POS(cell));
  if (single) EndDraw(true);
}

void IngameScene::MoveDraw(Vec2 cell) {
  if (DrawBoard) DrawBoard->DrawUnit(POS(cell));
}

void IngameScene::EndDraw(bool ok) {
  if (!IsMinimapRound() || !obj_Minimap) return;

  const std::vector<float>& delays = GameValue::DrawBoardDisappearTime();
  // The scale is put back because the pop after a failed stroke leaves the window at 1.2.
  const auto hide = [this] {
    obj_Minimap->SetLocalScale(1.0f);
    obj_Minimap->Hide();
  };
  // The first delay belongs to an accepted stroke, the second to a failed one.
  if (ok) return Invoke(kHideMinimap, delays.at(0), hide);

  Invoke(kHideMinimap, delays.at(1), hide);
  obj_DrawFailed->Show();
  DrawBoard->SetBgColor(true);
  Tween::Scale(*obj_Minimap, kFailedScale, kFailedPopTime).SetEase(Ease::InBounce);
}

void IngameScene::SetBlockDrawView() {
  // Switching the parent leaves the minimap's own shown or hidden state to BeginDraw and the
  // delayed hide.
  if (obj_Minimap && obj_Minimap->Parent()) obj_Minimap->Parent()->SetActive(MyPlayerPrefs::IsBlockDrawView);
}
