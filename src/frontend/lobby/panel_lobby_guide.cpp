/*
 * Runs the lobby tutorial from one stored guide value. SetInfo maps the value to a step, types its
 * message and unlocks its button only when the text is done; the step's click handler then
 * advances the value. On the collection page the panel shows its own copy of a cell and hides the
 * real one, which must be shown again before the step ends.
 */
#include "frontend/lobby/panel_lobby_guide.h"

#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/records/pieces.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/typewriter.h"
#include "frontend/lobby/collect_cells.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/page_collect.h"
#include "frontend/lobby/page_home.h"
#include "frontend/popups/popup_scene.h"

namespace {

constexpr int kStageModeLevel = 4;

}  // namespace

// Each page answers only for its own steps, so a value that belongs to the collection page is not
// due on the home page.
bool Panel_LobbyGuide::IsDue(int value, E_LobbyPage page) {
  if (page == E_LobbyPage::Page_Collect) return value == kEntry || value == kLevelReward;
  return page == E_LobbyPage::Page_Home &&
         (value <= kCollection || value == kCollectMode || value == kShop || IsLateStepDue(value));
}

// These two steps wait for more than the guide value: one for its match data to arrive, the other
// for the player to be at exactly level 4.
bool Panel_LobbyGuide::IsLateStepDue(int value) {
  return (value == kExplore && MyAccount::ExploreMatchInfo) ||
         (value == kStageMode && MyPlayerPrefs::Level() == kStageModeLevel);
}

void Panel_LobbyGuide::OnCreate() {
  // The format is read from the label before ShowFigures overwrites that label with a finished
  // text.
  s_FreeRemainCount = Helper::GetLangString(label_Guide7Free->Text());
  Helper::SetLangString(label_Guide9Cost);
}

void Panel_LobbyGuide::SetInfo() {
  const int value = MyPlayerPrefs::LobbyGuide();
  if (value == kExplore) PopupScene::Instance().CloseAll(false);
  CloseAllMarks();
  obj_Bg->Show();
  const int index = StepOf(value);
  if (index < 0 || index >= std::ssize(Step) || !Step[index].obj) return;

  const StepInfo& step = Step[index];
  step.obj->Show();
  // Disabled until Invite, so the step cannot be pressed while its message is still being typed. A
  // step without a message is invited at once.
  step.button->SetEnabled(false);
  HidePressHint(step.sprite_Click);
  step.label_Msg ? TypeMessage(step) : Invite(step);
  ShowFigures(value);
  ShowPageCopy(value);
}

bool Panel_LobbyGuide::GetIsExploreGuide() const { return IsShown() && Step[StepOf(kExplore)].obj->IsActive(); }

void Panel_LobbyGuide::CloseAllMarks() {
  // Stops the previous step's press hint along with its marks.
  StopAllRoutines();
  for (const StepInfo& step : Step) {
    if (step.obj) step.obj->Hide();
  }
  obj_Bg->Hide();
}

void Panel_LobbyGuide::TypeMessage(const StepInfo& step) {
  Helper::SetLangString(step.label_Msg);
  auto& typewriter = step.label_Msg->GetNode().GetOrAdd<Typewriter>();
  typewriter.keepFullDimensions = true;
  // The typewriter is reused between showings; without the clear, each showing would add another
  // Invite.
  typewriter.onFinished.clear();
  typewriter.ResetToBeginning();
  // Holds a reference into Step, whose elements must therefore stay in place while the text is
  // typed.
  typewriter.onFinished.push_back([this, &step] { Invite(step); });
}

void Panel_LobbyGuide::Invite(const StepInfo& step) {
  step.button->SetEnabled(true);
  if (IsShown()) StartRoutine(Coroutine_PressHint(step.sprite_Click));
}

void Panel_LobbyGuide::ShowFigures(int value) {
  const std::string points =
      Helper::GetAppendString("{0}/{1}", MyPlayerPrefs::RewarPoint(), MyAccount::i_RewardMaxPoint);
  if (StepOf(value) == StepOf(kRewardPoints)) {
    label_Guide1Point->SetText(points);
  } else if (StepOf(value) == StepOf(kCollectMode)) {
    label_Guide7Free->SetText(Helper::GetAppendString(s_FreeRemainCount, MyAccount::i_CollectPlayFreeCount));
    label_Guide7Point->SetText(points);
  }
}

// Fills the guide's copy of the first entry or first reward, then hides the original beneath it.
// Without data to copy, the original stays visible.
void Panel_LobbyGuide::ShowPageCopy(int value) {
  Page_Collect* page = LobbyScene::Instance().page_Collect.Get();
  if (!page) return;
  if (StepOf(value) == StepOf(kEntry)) {
    UI_CollectInfo* entry = page->DragFirstInfo();
    const MyCollection::Collection* info = entry ? entry->CollectionInfo() : nullptr;
    if (!info) return;
    if (info->TableDolInfo) sprite_Guide3Dol->SetSpriteName(info->TableDolInfo->s_Resource);
    label_Guide3Level->SetText(Helper::GetAppendString("Lv. {0}", info->i_Level));
    label_Guide3GaugeCount->SetText(Helper::GetAppendString("{0}/{1}", info->i_PieceCount, info->LevelMaxPieceCount()));
    entry->GetNode().Hide();
  } else if (StepOf(value) == StepOf(kLevelReward)) {
    UI_LevelReward* reward = page->LevelRewardFirstInfo();
    if (!reward) return;
    // Index 0 matches LevelRewardFirstInfo, the cell hidden next.
    Guide6levelReward->SetInfo(0);
    reward->GetNode().Hide();
  }
}

void Panel_LobbyGuide::ShowPageOriginals() {
  Page_Collect* page = LobbyScene::Instance().page_Collect.Get();
  if (!page) return;
  if (UI_CollectInfo* entry = page->DragFirstInfo()) entry->GetNode().Show();
  if (UI_LevelReward* reward = page->LevelRewardFirstInfo()) reward->GetNode().Show();
}

void Panel_LobbyGuide::OnClicked_Step0() {
  CloseAllMarks();
  LobbyScene::Instance().page_Home->OnClicked_ScorePlay();
  Advance();
}

void Panel_LobbyGuide::Advance() {
  CloseAllMarks();
  MyPlayerPrefs::SetLobbyGuide(MyPlayerPrefs::LobbyGuide() + 1);
}

void Panel_LobbyGuide::AdvanceTo(E_LobbyPage page) {
  CloseAllMarks();
  // The menu changes page while the old guide value is still stored; the advance comes after.
  LobbyScene::Instance().OnClickedLobbyMenu(page);
  Advance();
}

// The collection page's guide click presses the entry or the reward that the step points at.
void Panel_LobbyGuide::OnClicked_Step3() {
  ShowPageOriginals();
  // Advanced before the page's click, because LobbyGuideClick expects the value after this step.
  Advance();
  if (Page_Collect* page = LobbyScene::Instance().page_Collect.Get()) page->LobbyGuideClick();
  Hide();
}

void Panel_LobbyGuide::OnClicked_Step6() {
  CloseAllMarks();
  ShowPageOriginals();
  // Here the click comes before Advance: LobbyGuideClick compares with the value of the step still
  // in progress, and would do nothing once it had moved on.
  if (Page_Collect* page = LobbyScene::Instance().page_Collect.Get()) page->LobbyGuideClick();
  Hide();
  Advance();
}
