/*
 * Snaps a scroll view to its child pages and reports which one is centred. OnCreate has to run
 * first, then SetInfo, which lays out the grid and fills the map that SetCenterObject searches.
 * Moves come back from CenterOnChild through OnCenter and OnFinished, which update obj_Centered
 * before they run the owner's callbacks.
 */
#include "frontend/lobby/cover_follow_page.h"

#include "core/util/game_log.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

void CoverFollowPage::OnCreate() {
  Node& node = GetNode();
  if (!node.Get<Panel>()) return GameLog::ErrorLog("CoverFollowPage 에는 패널이 있어야 합니다");
  thisGrid = node.GetOrAdd<Grid>();
  thisScrollView = node.GetOrAdd<ScrollView>();
  thisCenterOnChild = node.GetOrAdd<CenterOnChild>();
  thisCenterOnChild->on_center = [this](Node& page) { OnCenter(page); };
  thisCenterOnChild->on_finished = [this] { OnFinished(); };
  obj_Centered = thisCenterOnChild->CenteredObject();
}

void CoverFollowPage::SetInfo(int cell_width, int cell_height, E_PageMovement movement) {
  // Empty when OnCreate found no panel; nothing is laid out or registered then.
  if (!thisGrid) return;
  thisGrid->cell_size = Vec2(cell_width, cell_height);
  thisGrid->pivot = Pivot::Center;
  if (movement == E_PageMovement::Horizontal) {
    thisScrollView->movement = ScrollView::Movement::Horizontal;
    thisGrid->arrangement = Grid::Arrangement::Horizontal;
  } else if (movement == E_PageMovement::Vertical) {
    thisScrollView->movement = ScrollView::Movement::Vertical;
    thisGrid->arrangement = Grid::Arrangement::Vertical;
  } else {
    thisScrollView->movement = ScrollView::Movement::Unrestricted;
  }
  thisGrid->Reposition();

  for (Node* child : GetNode().Children()) {
    auto* page = child->Get<BasePage>();
    if (!page) continue;
    // Runs before e_Page is read, so a page can still set its kind here. With two pages of one
    // kind the later child wins.
    page->SetInfo();
    dic_Page[page->e_Page] = page;
  }
}

void CoverFollowPage::SetCenterObject(E_LobbyPage page) {
  if (const auto found = dic_Page.find(page); found != dic_Page.end()) {
    thisCenterOnChild->CenterOn(found->second->GetNode());
  }
}

void CoverFollowPage::OnCenter(Node& page) {
  // A report for the page already centred starts nothing.
  if (obj_Centered == &page) return;
  obj_Centered = page;
  Run(callBackCenterStart);
}

void CoverFollowPage::OnFinished() {
  obj_Centered = thisCenterOnChild->CenteredObject();
  Run(callBackCenterFinished);
}
