// The lobby's home page, whose play button starts the next game.
#pragma once

#include "frontend/lobby/base_page.h"

class Button;

class Page_Home final : public BasePage {
 public:
  void OnCreate() override;
  void SetStartPage() override;
  void SetMoveEndPage() override;

  void OnClicked_ScorePlay();
  void EnableScorePlayButton(bool enable);
  void OnClicked_InputStage();
  void OnClicked_CollectHelp();

  Handle<Button> button_TimePlay;
};
