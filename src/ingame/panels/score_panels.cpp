/*
 * Runs the panels of the modes played for points, with IngameMission as the source of the score.
 * BestScorePanel sets it against the stored best; the endless and score panels call its methods
 * first, then add a level or a coin race of their own. The coin panel stands apart and shares only
 * the small helpers. A score update rewrites the total at once and lets the gained points float up
 * a moment later.
 */
#include "ingame/panels/score_panels.h"

#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "core/util/helper.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr Color kBestColor = Rgb(0xffd801);
constexpr float kBadgeDropScale = 10.0f;
constexpr float kBadgeDropTime = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.15f;

void ShowPlayScore(Label& label) { label.SetText(std::to_string(IngameMission::i_PlayScore)); }

TweenScale& Bounce(Node& node, float from, float to, float seconds) {
  TweenScale& tween = TweenScale::Begin(node, seconds, Vec3(from), Vec3(to));
  tween.ease = Ease::InBounce;
  return tween;
}

}  // namespace

void BestScorePanel::OnCreate() {
  for (Label* title : {label_BestTitle, label_ScoreTitle, label_BestScoreTitle}) Helper::SetLangString(title);
  sprite_Best->Hide();
}

void BestScorePanel::SetInfo() {
  ShowPlayScore(*label_Score);
  label_BestScore->SetText(std::to_string(MyPlayerPrefs::BestScore()));
  sprite_Score->SetFillAmount(0);
}

void BestScorePanel::SetUpdateScore(bool is_best_update, int add_score) {
  ShowPlayScore(*label_Score);
  StartRoutine(Coroutine_RandomTimeAddScore(add_score, label_Score, sprite_Best->GetNode().Position()));
  // The badge drops only for an update flagged as a new best, while IsBestScore below keeps the
  // pulse and the full gauge going for as long as it holds.
  if (is_best_update) ShowNewBest();

  if (IngameMission::IsBestScore) {
    PulseScore();
    sprite_Score->SetFillAmount(1);
  } else {
    // The best is raised to at least 1 so that a stored best of 0 does not become the divisor. A
    // score of 300 against a best of 1200 fills 0.25.
    const int64_t best = std::max<int64_t>(MyPlayerPrefs::BestScore(), 1);
    sprite_Score->SetFillAmount(static_cast<float>(IngameMission::i_PlayScore) / best);
  }
}

void BestScorePanel::ShowNewBest() {
  sprite_Best->Show();
  Bounce(sprite_Best->GetNode(), kBadgeDropScale, 1.0f, kBadgeDropTime);
  label_Score->SetColor(kBestColor);
  label_BestScore->Hide();
}

void BestScorePanel::PulseScore() {
  Node& score = label_Score->GetNode();
  // Two tweens in a row: the end of the swell to 1.2 starts the return to 1. The lambda refers to
  // the node itself, not to a local of this method, which has returned by then.
  Bounce(score, 1.0f, kPulseScale, kPulseTime).on_finished = [&score] { Bounce(score, kPulseScale, 1.0f, kPulseTime); };
}

void UIIngame_Panel_Mode_Infinite::OnCreate() {
  BestScorePanel::OnCreate();
  Helper::SetLangString(label_LevelTitle);
}

void UIIngame_Panel_Mode_Infinite::SetInfo() {
  BestScorePanel::SetInfo();
  sprite_Level->SetFillAmount(0);
}

void UIIngame_Panel_Mode_Infinite::SetUpdateGameLevel(int game_level) {
  label_GameLevel->SetText(std::to_string(game_level));
}

void UIIngame_Panel_Mode_Infinite::SetUpdateLevelPoint(int level_point, int full_point) {
  label_LevelPoint->SetText(Helper::GetAppendString("{0} / {1}", level_point, full_point));
  sprite_Level->GetNode().SetLocalScale({Clamp01(static_cast<float>(level_point) / full_point), 1, 1});
}

void UIIngame_Panel_Mode_Score::OnCreate() {
  BestScorePanel::OnCreate();
  obj_CoinRace->Hide();
  // Despite the name, this keeps the translated text with its place for the rank. It is read here,
  // before SetInfo overwrites the label.
  s_RaceRankingKey = Helper::GetLangString(label_CoinRaceRanking->Text());
  label_CoinRaceRanking->Hide();
  if (MyPlayerPrefs::LobbyGuide() == 1) obj_Pause->Hide();
}

void UIIngame_Panel_Mode_Score::SetInfo() {
  BestScorePanel::SetInfo();
  const bool racing = MyRace::e_RaceState == E_RaceState::Started;
  obj_CoinRace->SetActive(racing);
  label_CoinRaceRanking->SetShown(racing);
  if (racing) label_CoinRaceRanking->SetText(Helper::GetAppendString(s_RaceRankingKey, MyRace::i_MyRank));
}

void UIIngame_Panel_Mode_Coin::OnCreate() { Helper::SetLangString(label_CoinRoomTitle); }

Node* UIIngame_Panel_Mode_Coin::GetScoreCoinTransform() const { return label_CoinCount->GetNode().Parent(); }

void UIIngame_Panel_Mode_Coin::SetInfo() { ShowPlayScore(*label_CoinCount); }

void UIIngame_Panel_Mode_Coin::SetUpdateScore(bool /*is_best_update*/, int add_score) {
  ShowPlayScore(*label_CoinCount);
  // Only a gain floats up; the total above is rewritten in any case.
  if (add_score > 0)
    StartRoutine(Coroutine_RandomTimeAddScore(add_score, label_CoinCount, Beside(*label_CoinCount, 0)));
}
