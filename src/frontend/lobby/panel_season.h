// The lobby's season panel: the season and its end, the player's best score, the rank and how it has changed.
#pragma once

#include "engine/scene/node.h"

class Label;
class Sprite;

class Panel_Season final : public Component {
 public:
  void SetInfo() { SetSeasonInfo(); }
  void SetSeasonInfo();
  void OnClicked_SeasonInfo() {}  // the season says all it has on the panel itself

  Handle<Sprite> ui_SeasonInfo;  // takes another of four looks each season
  Handle<Label> label_Season, label_EndSeason, label_Rank, label_Rate, label_Score, label_RankOff;
  Handle<Node> obj_RankUp, obj_RankDown;

 private:
  void ShowSeason();
  void ShowRank();
  Routine Coroutine_Score();

  RoutineHandle typing_;
};
