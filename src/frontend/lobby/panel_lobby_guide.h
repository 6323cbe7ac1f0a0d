// Coach marks over the lobby: a dark background, a typed message, and a finger on the one control that can be pressed.
// The progress is the stored "LobbyGuide", which each step's button raises. The endless game shows only the first step.
#pragma once

#include <array>
#include <string>

#include "frontend/lobby/base_page.h"
#include "frontend/press_hint.h"

class Button;
class Label;
class Sprite;
class UI_LevelReward;

class Panel_LobbyGuide final : public Component {
 public:
  // The stored values at which a step is shown.
  static constexpr int kPlay = 0, kRewardPoints = 1, kCollection = 2, kEntry = 3, kLevelReward = 6, kCollectMode = 7,
                       kShop = 8, kExplore = 9, kStageMode = 10;

  struct StepInfo {
    Handle<Node> obj;
    PressHintSprites sprite_Click;
    Handle<Button> button;
    Handle<Label> label_Msg;  // may be absent
  };

  // Whether a server account is shown the step of that value on that page. The last two wait for their modes.
  static bool IsDue(int value, E_LobbyPage page);
  static bool IsLateStepDue(int value);
  // The index in `Step` of a stored value: 4 and 5 are passed without a mark.
  static constexpr int StepOf(int value) { return value > 5 ? value - 2 : value; }

  void OnCreate() override;
  // Shows the step of the stored value.
  void SetInfo();
  bool GetIsExploreGuide() const;

  void OnClicked_Step0();
  void OnClicked_Step1() { Advance(); }
  void OnClicked_Step2() { AdvanceTo(E_LobbyPage::Page_Collect); }
  void OnClicked_Step3();
  void OnClicked_Step6();
  void OnClicked_Step7() { Advance(); }
  void OnClicked_Step8() { AdvanceTo(E_LobbyPage::Page_Shop); }
  void OnClicked_Step9() { Advance(); }
  void OnClicked_Step10() { Advance(); }

  std::array<StepInfo, 10> Step;
  Handle<Node> obj_Bg;
  Handle<Label> label_Guide1Point;
  // The entry step's picture of the page's first stone, with its level and pieces.
  Handle<Sprite> sprite_Guide3Dol;
  Handle<Label> label_Guide3Level, label_Guide3GaugeCount;
  // The reward step's copy of the page's first level reward.
  Handle<UI_LevelReward> Guide6levelReward;
  Handle<Label> label_Guide7Free, label_Guide7Point, label_Guide9Cost;

 private:
  void CloseAllMarks();
  void TypeMessage(const StepInfo& step);
  void Invite(const StepInfo& step);
  void ShowFigures(int value);
  // The page's own entry or reward hides while the guide shows its copy over it.
  void ShowPageCopy(int value);
  static void ShowPageOriginals();
  void Advance();
  void AdvanceTo(E_LobbyPage page);

  std::string s_FreeRemainCount;
};
