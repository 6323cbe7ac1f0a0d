// The controller of the scene between games. It owns the carousel of pages, the account bar, the season panel and the
// guide. On entry it resumes an unfinished game by itself, or else shows the guide and counts the visit.
#pragma once

#include <vector>

#include "core/hooks.h"
#include "core/mono_singleton.h"
#include "frontend/lobby/base_page.h"

class Camera;
class CoverFollowPage;
class MotionBlur;
class Page_Collect;
class Page_Home;
class Panel_Account;
class Panel_LobbyGuide;
class Panel_Season;

class LobbyScene final : public MonoSingleton<LobbyScene>, public LobbyHooks {
 public:
  void OnCreate() override;

  // For the scene loader and the popups
  Routine Coroutine_PreviousScene() override;
  void SetActiveUICamera(bool active) override;
  void SetActiveMotionBlur(bool active);

  // For the account's state and the ranking's replies
  void RefreshCoin() override;
  void RefreshRuby() override;
  void RefreshKey() override;
  void RefreshRanking() override;

  // Shows the guide's step when one is due. False when the guide is over.
  bool SetLobbyGuide();
  void Esc();

  // Pages
  void OnClickedLobbyMenu(E_LobbyPage page);
  void PageMoveStart();
  void PageMoveEnd();
  void PlayCloud();
  // Opens the collection page on its quick slot 0 or 1.
  void Clicked_HomeSkillSlot(int slot);

  // The developer's buttons
  void OnClicked_AccountDel();
  void OnClicked_Tutorial();
  void OnClicked_GotoIntroGame();
  void OnClicked_CopyClipBoard();

  static inline E_LobbyPage e_CurPage = E_LobbyPage::Page_Home;

  Handle<Camera> SceneUICamera;
  Handle<Node> Obj_TestButton;
  Handle<Node> obj_Lock;  // a cover over the lobby, which nothing shows
  Handle<CoverFollowPage> page_CoverFollow;
  Handle<Page_Home> page_Home;
  Handle<Page_Collect> page_Collect;
  Handle<Panel_Account> panel_Account;
  Handle<Panel_Season> panel_Season;
  std::vector<Handle<Node>> tex_Cloud;
  Handle<Panel_LobbyGuide> panel_LobbyGuide;

 private:
  Routine Coroutine_AutoResume();
  Routine Coroutine_EnterWithServerAccount();
  void ShowGuide();
  // Makes the centred page the current one; null when it is of no kind.
  BasePage* TakeCenteredPage();

  Handle<MotionBlur> m_MotionBlur;
};
