// The lobby's home page, whose play button starts the next game.
#pragma once

#include <vector>

#include "core/net/packets.h"
#include "engine/base/action.h"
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

  // The home page has no contents, quick slots or guide clicks of its own: these change nothing.
  void UpdateContentInfo() {}
  void SelectQuickSlot() {}
  void LobbyGuideClick() {}
  void SetLobbyGuide() {}

  // Shows the rewards one window at a time, then runs `end` once.
  void NoticeRewarded(std::vector<ItemInfo> rewards, Action end);

  Handle<Button> button_TimePlay;

 private:
  void ShowNextReward();

  std::vector<ItemInfo> list_Rewarded;
  Action action_RewardEnd;
};
