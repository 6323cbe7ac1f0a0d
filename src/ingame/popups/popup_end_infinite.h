// The two windows at the end of an endless game. The first end opens PopupPlayEndInfinite, which offers the one
// continue and otherwise passes to PopupGameEndInfinite, the final result; the end after a continue opens that
// directly.
#pragma once

#include <cstdint>
#include <string>

#include "ingame/popups/popup_base.h"

class Button;
class Label;
class Sprite;

// What both share: they bounce in from nothing, and stop every tween when they go.
class PopupEndInfinite : public PopupBase {
 public:
  void Init() override;
  void OnDisable() override;

  Handle<Sprite> sprite_Dimm;

 protected:
  void BounceIn(Action arrived);
};

class PopupPlayEndInfinite final : public PopupEndInfinite {
 public:
  void OnCreate() override;
  void SetInfo();

  void GoBack() override { OnExit(); }
  void OnExit();
  void OnClicked_AdsPlay();

  Handle<Label> label_ScoreTitle;
  Handle<Label> label_Score;
  Handle<Node> obj_ScoreBest;
  Handle<Label> label_Best;
  Handle<Button> button_AdsPlay;
  Handle<Label> label_AdsPlay;
  Handle<Label> label_AdsFree;
  Handle<Label> label_Exit;
  Handle<Label> label_TimeDesc;

 private:
  Routine Coroutine_Time();
  Routine Coroutine_AdsResult(bool watched);
  void ShowSecondsLeft(float seconds);
  void PassToResult();

  RoutineHandle coroutine_Time;
  std::string s_TimeDesc;  // the key of the countdown's text
  bool advert_asked_ = false;
};

class PopupGameEndInfinite final : public PopupEndInfinite {
 public:
  void OnCreate() override;
  void SetInfo();

  void GoBack() override { OnClicked_Exit(); }
  void OnClicked_Exit();

  Handle<Label> label_BestScoreTitle;
  Handle<Label> label_BestScore;
  Handle<Label> label_CurrectScoreTitle;
  Handle<Label> label_CurrectScore;
  Handle<Sprite> sprite_New;
  Handle<Label> label_Best;
  Handle<Label> label_cRank;
  Handle<Label> label_cRate;
  Handle<Node> obj_Fail;
  Handle<Label> label_Exit;
  Handle<Node> obj_Success;
  Handle<Label> label_Exit_Ok;

 private:
  void ShowRank(int score);
  Routine Coroutine_Score(int64_t score, int64_t best, bool is_new_best);
};

// Gives the endless game up: its level counts towards the next start advert, and it can no longer be resumed.
void CloseEndlessGame();
