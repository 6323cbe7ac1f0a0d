/*
 * Shows what is left of a round's time, turns or rounds, and floats gained points up beside a
 * label. Both counts share ShowRemaining, whose result decides whether the time also gets a
 * banner.
 */
#include "ingame/panels/panel_mode_info.h"

#include "board/cache_resource.h"
#include "core/services/sound_manager.h"
#include "data/ingame_data.h"
#include "engine/base/random.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/ingame_scene.h"
#include "ingame/num_effect.h"

namespace {

constexpr int kAlertSeconds = 10;
constexpr int kAlertCount = 5;

}  // namespace

void UIIngame_Panel_ModeInfo::SetTimeCount(int seconds) {
  if (ShowRemaining(seconds, kAlertSeconds)) IngameScene::Instance().panel_Effect->RemainTime(seconds);
}

void UIIngame_Panel_ModeInfo::SetModeCount(int count) { ShowRemaining(count, kAlertCount); }

bool UIIngame_Panel_ModeInfo::ShowRemaining(int count, int alert_at) {
  if (IngameData::e_RoundModeType == E_RoundModeType::Tutorial || !label_Time || !label_Time->IsShown()) return false;
  // The limit itself counts as low: 10 seconds raise the alert and 11 do not.
  const bool low = count <= alert_at;
  label_Time->SetText(std::to_string(count));
  label_Time->SetColor(low ? color_Alert : kWhite);
  if (low) SoundManager::Instance().Play(E_SoundIndex::ClockRuns);
  return low;
}

Routine UIIngame_Panel_ModeInfo::Coroutine_RandomTimeAddScore(int add_score, Handle<Label> label, Vec3 start) {
  // The parameters are held by value because the routine outlives the call that starts it; the
  // start point was fixed before the wait.
  co_await Seconds(Random::Float(0.0f, 0.5f));
  if (NumEffect* number = CacheResource::Instance().SpawnNumEffect(&label->GetNode())) {
    number->SetPlay(start, add_score, 0, true, 0.7f, 0.6f, 0.4f, 0.2f);
  }
}

Vec3 UIIngame_Panel_ModeInfo::Beside(const Label& label, float y) {
  return label.GetNode().LocalToWorld({Random::Float(-20.0f, 20.0f), y, 0});
}
