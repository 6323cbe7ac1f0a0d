/*
 * Ends an endless game in up to two windows. The first shows the score and counts down, while an
 * advert can bring the player back into play; its exit, the end of the count or an unwatched
 * advert leads through PassToResult to the second. That one resets the play data, shows score,
 * best and rank, and leaves for the lobby. Both need SetInfo after they are opened, which brings
 * them in through the shared BounceIn. The flag advert_asked_ keeps the countdown and the advert
 * from both deciding.
 */
#include "ingame/popups/popup_end_infinite.h"

#include "core/ads/ads_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr Color color_Best{1.0f, 0.84705883f, 0.003921569f, 1.0f};
constexpr float kBounceTime = 0.5f;
constexpr float kStampTime = 0.3f;
constexpr float kStampScale = 10.0f;
constexpr float kAfterAdvertPause = 0.5f;
constexpr float kCountTime = 2.0f;
constexpr int kAdvertRatePerLevel = 5;

void ShowNumber(Label& label, int64_t number) { label.SetText(Helper::GetAppendString("{0:N0}", number)); }

// Stores the score if it is a new best, and says so.
bool RecordIfBest(int score) {
  // Matching the best is not a new best.
  if (score <= MyPlayerPrefs::BestScore()) return false;
  MyPlayerPrefs::RecordBestScore(score);
  return true;
}

void Stamp(Node& mark) {
  mark.Show();
  mark.SetLocalScale(kStampScale);
  Tween::Scale(mark, 1.0f, kStampTime).SetEase(Ease::InBounce);
}

}  // namespace

void CloseEndlessGame() {
  // The level has to be read before it is set to 0. Level 4 adds 4 * 5 = 20 to the rate.
  MyPlayerPrefs::SetNoAdsPlayRate(MyPlayerPrefs::NoAdsPlayRate() +
                                  MyPlayerPrefs::LastGameLevel() * kAdvertRatePerLevel);
  MyPlayerPrefs::SetLastGameLevel(0);
  BackupManager::Instance().ResetPlayData();
}

// Both

void PopupEndInfinite::Init() {
  PopupBase::Init();
  GetNode().SetLocalScale(0.0f);
}

void PopupEndInfinite::OnDisable() {
  Tween::CancelAll();
  GetNode().SetLocalScale(0.0f);
}

void PopupEndInfinite::BounceIn(Action arrived) {
  sprite_Dimm->Hide();
  GetNode().SetLocalScale(0.0f);
  Tween::Scale(GetNode(), 1.0f, kBounceTime).SetEase(Ease::InBounce).OnComplete([this, arrived] {
    sprite_Dimm->Show();
    arrived();
  });
}

// The first end

void PopupPlayEndInfinite::OnCreate() {
  KeepLocalised({label_ScoreTitle, label_Best, label_AdsPlay, label_AdsFree, label_Exit});
  // The text is saved as a key before the countdown overwrites it, and stays out of KeepLocalised
  // because it needs the seconds filled in.
  s_TimeDesc = label_TimeDesc->Text();
  button_AdsPlay->tint_target = nullptr;
}

void PopupPlayEndInfinite::SetInfo() {
  // The game stays in memory, so that a continue can save it again.
  BackupManager::Instance().EraseFileOnly();
  advert_asked_ = false;

  const bool is_new_best = RecordIfBest(IngameMission::i_PlayScore);
  obj_ScoreBest->Hide();
  ShowNumber(*label_Score, IngameMission::i_PlayScore);
  label_Score->SetColor(is_new_best ? color_Best : kWhite);
  ShowSecondsLeft(GameValue::PlayEndAutoCloseTime());

  BounceIn([this, is_new_best] {
    // The advert may have been asked for while the window was still growing, and a countdown
    // started now would run beside it.
    if (!advert_asked_) coroutine_Time = StartRoutine(Coroutine_Time());
    if (is_new_best) Stamp(*obj_ScoreBest);
  });
}

void PopupPlayEndInfinite::ShowSecondsLeft(float seconds) {
  label_TimeDesc->SetText(Helper::GetLangString(s_TimeDesc, RoundToInt(seconds)));
}

Routine PopupPlayEndInfinite::Coroutine_Time() {
  // Zero has its second too: a value of 5 shows 5 down to 0 and leaves after about 6 seconds.
  for (float left = GameValue::PlayEndAutoCloseTime(); left >= 0.0f; left -= 1.0f) {
    ShowSecondsLeft(left);
    co_await Seconds(1.0f);
  }
  label_TimeDesc->SetText("");
  co_await NextFrame();
  OnExit();
}

// Once an advert is asked for, its answer decides.
void PopupPlayEndInfinite::OnExit() {
  if (IsTop() && !advert_asked_) PassToResult();
}

void PopupPlayEndInfinite::PassToResult() {
  OnClose(true);
  if (auto* result = PopupScene::Instance().Open<PopupGameEndInfinite>(E_Popup::GameEnd_Infinite)) result->SetInfo();
}

void PopupPlayEndInfinite::OnClicked_AdsPlay() {
  // The order matters: a press while another popup is on top does not set the flag, and a second
  // press finds it set.
  if (!IsTop() || std::exchange(advert_asked_, true)) return;
  coroutine_Time.Stop();
  // The answer comes later, so the popup is held by a handle and the answer is dropped if it is
  // gone by then.
  AdsManager::Instance().ShowAds(false, [self = Handle<PopupPlayEndInfinite>(this)](bool watched) {
    if (self) self->StartRoutine(self->Coroutine_AdsResult(watched));
  });
}

Routine PopupPlayEndInfinite::Coroutine_AdsResult(bool watched) {
  co_await Seconds(kAfterAdvertPause);
  if (watched) {
    IngameData::b_ScorePlayContinue = true;
    OnClose(true);
    IngameScene::Instance().GameEndAddPlay();
  } else {
    // The notice is still on top when its close callback runs.
    PopupScene::Instance().OpenNoticeOk(Helper::GetLangString("UI_Ads_NotReady"), [this] { PassToResult(); });
  }
}

// The result

void PopupGameEndInfinite::OnCreate() {
  KeepLocalised({label_BestScoreTitle, label_CurrectScoreTitle, label_Best, label_Exit, label_Exit_Ok});
}

void PopupGameEndInfinite::SetInfo() {
  CloseEndlessGame();

  const int score = IngameMission::i_PlayScore;
  // Read before RecordIfBest can replace it, so that the routine gets the best as it stood.
  const int64_t best = MyPlayerPrefs::BestScore();
  const bool is_new_best = RecordIfBest(score);

  const E_GameResult result = IngameScene::Instance().GameResult();
  const bool failed = result == E_GameResult::TimeOver_Fail || result == E_GameResult::NoSpace_Fail;
  obj_Fail->SetActive(failed);
  obj_Success->SetActive(!failed);

  ShowRank(score);
  StartRoutine(Coroutine_Score(score, best, is_new_best));

  sprite_New->Hide();
  BounceIn([this, is_new_best] {
    if (is_new_best) Stamp(sprite_New->GetNode());
    SoundManager::Instance().Play(is_new_best ? E_SoundIndex::Win : E_SoundIndex::Lose);
  });
}

void PopupGameEndInfinite::ShowRank(int score) {
  const int rank = MyPlayerPrefs::MyLastRank();
  const bool ranked = score > 0 && rank > 0;
  label_cRank->SetText(ranked ? Helper::GetAppendString("No.{0}", rank) : "No. ?");
  // The rate is held in tenths of a percent: 123 shows as (12.3%).
  label_cRate->SetText(ranked ? Helper::GetAppendString("({0:N1}%)", MyPlayerPrefs::MyLastRate() * 0.1) : "(0%)");
}

// A new best is counted in half the time, and both figures then stand in its colour.
Routine PopupGameEndInfinite::Coroutine_Score(int64_t score, int64_t best, bool is_new_best) {
  const float duration = is_new_best ? kCountTime / 2 : kCountTime;
  // Capturing by reference works across the waits because the parameters live in the routine's own
  // frame. At half the time, a score of 500 and a best of 800 read 250 and 400.
  const auto show = [&](double share, Color color) {
    ShowNumber(*label_CurrectScore, static_cast<int64_t>(score * share));
    ShowNumber(*label_BestScore, static_cast<int64_t>(std::max(score, best) * share));
    label_CurrectScore->SetColor(color);
    label_BestScore->SetColor(color);
  };

  for (float elapsed = 0.0f; elapsed < duration; elapsed += Clock::SmoothDeltaTime()) {
    show(elapsed / duration, kWhite);
    co_await NextFrame();
  }
  // The loop ends without showing the full share, so the exact figures are set here.
  show(1.0, is_new_best ? color_Best : kWhite);
}

void PopupGameEndInfinite::OnClicked_Exit() {
  if (!IsTop()) return;
  OnClose(true);
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
}
