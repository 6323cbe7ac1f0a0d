// The panels of the modes that are played for points.
#pragma once

#include <string>

#include "ingame/panels/panel_mode_info.h"

class Sprite;

// The score, measured against the best one.
class BestScorePanel : public UIIngame_Panel_ModeInfo {
 public:
  void SetInfo() override;
  void SetUpdateScore(bool is_best_update, int add_score) override;
  void OnCreate() override;

  Handle<Sprite> sprite_Score;  // how near the best is
  Handle<Sprite> sprite_Best;   // the badge of a new best
  Handle<Label> label_Score, label_ScoreTitle, label_BestScore, label_BestScoreTitle, label_BestTitle;
  Handle<Node> obj_Pause;

 private:
  void ShowNewBest();
  void PulseScore();
};

class UIIngame_Panel_Mode_Infinite final : public BestScorePanel {
 public:
  void SetInfo() override;
  void SetUpdateGameLevel(int game_level) override;
  void SetUpdateLevelPoint(int level_point, int full_point) override;
  void OnCreate() override;

  Handle<Sprite> sprite_Level;
  Handle<Label> label_GameLevel, label_LevelTitle, label_LevelPoint;
};

class UIIngame_Panel_Mode_Score final : public BestScorePanel {
 public:
  void SetInfo() override;
  void OnCreate() override;

  Handle<Node> obj_CoinRace;
  Handle<Label> label_CoinRaceRanking;

 private:
  std::string s_RaceRankingKey;
};

// The lucky variant of the score mode.
class UIIngame_Panel_Mode_Coin final : public UIIngame_Panel_ModeInfo {
 public:
  Node* GetScoreCoinTransform() const override;
  void SetInfo() override;
  void SetUpdateScore(bool is_best_update, int add_score) override;
  void OnCreate() override;

  Handle<Label> label_CoinRoomTitle, label_CoinCount;
};
