// The lobby's carousel: a scroll view that always comes to rest on one of its pages. Its node needs a panel.
#pragma once

#include <map>

#include "data/game_value.h"
#include "frontend/lobby/base_page.h"

class CenterOnChild;
class Grid;
class ScrollView;

class CoverFollowPage final : public Component {
 public:
  void OnCreate() override;
  // Lays the pages out and registers them.
  void SetInfo(int cell_width, int cell_height, E_PageMovement movement);
  // Nothing moves for a kind that has no page.
  void SetCenterObject(E_LobbyPage page);

  BasePage* GetCurrentPage() const { return obj_Centered ? obj_Centered->Get<BasePage>() : nullptr; }
  E_LobbyPage GetCurrentPageEnum() const { return GetCurrentPage() ? GetCurrentPage()->e_Page : E_LobbyPage::None; }

  Action callBackCenterStart, callBackCenterFinished;

 private:
  void OnCenter(Node& page);
  void OnFinished();

  Handle<Grid> thisGrid;
  Handle<ScrollView> thisScrollView;
  Handle<CenterOnChild> thisCenterOnChild;
  Handle<Node> obj_Centered;
  std::map<E_LobbyPage, Handle<BasePage>> dic_Page;
};
