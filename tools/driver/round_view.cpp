/*
 * Reads the running round out of the game's live objects and gives it as cells and screen points.
 * Current finds the game mode and the player's board, and Require does the same but throws when
 * there is none. A view holds references, so it answers from the present state and must not be
 * kept after the mode or board is gone. Block shapes pass through FromCorner, which gives equal
 * shapes equal lists.
 */
#include "driver/round_view.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "board/base_tile.h"
#include "board/player_board.h"
#include "board/table_block_container.h"
#include "core/types/vectors.h"
#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/lifter.h"
#include "rules/engine/client_user.h"
#include "rules/input/base_input_controller.h"
#include "rules/mode/base_game_mode.h"

namespace {

// Moves the smallest x and y to 0 and sorts by row, then column, so that lists can be compared
// with ==, as the bot does to end its turns. Points (0,0), (0,-1), (1,-1) become (0,0), (1,0),
// (0,1). Rounding removes the small errors that a rotation leaves.
Cells FromCorner(const std::vector<Vec2>& points) {
  Vec2 corner(1e6f);
  for (const Vec2& point : points) corner = glm::min(corner, point);
  Cells cells;
  for (const Vec2& point : points) cells.emplace_back(glm::round(point - corner));
  std::ranges::sort(cells, {}, [](IVec2 cell) { return std::pair(cell.y, cell.x); });
  return cells;
}

Vec2 OnScreen(Vec3 position) { return IngameScene::Instance().SceneUICamera->WorldToScreen(position); }

}  // namespace

Cells TurnedClockwise(const Cells& cells) {
  std::vector<Vec2> turned;
  // A quarter turn takes (x, y) to (y, -x). The negative rows are shifted back by FromCorner: a
  // flat bar (0,0), (1,0) ends as (0,0), (0,1).
  for (const IVec2& cell : cells) turned.emplace_back(cell.y, -cell.x);
  return FromCorner(turned);
}

std::optional<RoundView> RoundView::Current() {
  if (Scenes::ActiveName() != "Ingame") return std::nullopt;
  BaseGameMode* mode = IngameScene::GameMode();
  // Each link is tested before the next is followed, so a scene whose mode or board is not set up
  // yet counts as no round.
  if (!mode || !mode->UserMe || !mode->UserMe->BoardInfo) return std::nullopt;
  return RoundView{*mode, *mode->UserMe->BoardInfo};
}

RoundView RoundView::Require() {
  if (const auto round = Current()) return *round;
  throw DriverError("no round is being played");
}

bool RoundView::IsReady() const {
  const IngameScene& scene = IngameScene::Instance();
  const bool playing = scene.IsStarted() && !scene.IsPause() && !scene.IsGameEnd();
  // Any one of these is enough to hold the driver back: the check routine, the main process loop
  // or a skill in use.
  const bool resolving = mode.co_CheckPlay.IsRunning() || mode.UserMe->b_LoopMainProcess || mode.IsAnySkillUsing();
  const bool listening = mode.IsInputUpdate() && mode.InputCtrl && mode.InputCtrl->IsUpdate;
  return playing && !resolving && listening && !PopupScene::Instance().IsActiveBlocking() &&
         scene.SceneUICamera->IsActiveAndEnabled();
}

bool RoundView::HasEnded() const { return IngameScene::Instance().IsGameEnd(); }

IVec2 RoundView::BoardSize() const { return {board.CurWidth, board.CurHeight}; }
bool RoundView::IsFree(IVec2 cell) const { return board.IsEnableDraw(cell.x, cell.y); }

std::optional<TrayBlock> RoundView::Tray(int slot) const {
  const UIIngame_Panel_UseInfo& tray = *IngameScene::Instance().UIUseInfo();
  // Asked first, so that no shape is read for an empty slot.
  if (tray.GetIsEmptyNext(slot)) return std::nullopt;
  const E_ShapeType shape = TableBlockContainer::GetCurrentShapeType(slot);
  std::vector<Vec2> points;
  // The slot's rotation is applied to the shape's own cells, so the result follows each turn in
  // the tray. The z is dropped.
  for (const Vec3& cell : VT3::ShapeCells(shape)) points.emplace_back(tray.RotationNextBlock(slot) * cell);
  return TrayBlock{shape, FromCorner(points), tray.GetBanActive(slot)};
}

Vec2 RoundView::CellPoint(IVec2 cell) const {
  const BaseTile* tile = board.GetBaseTile(cell.x, cell.y);
  if (!tile) throw DriverError(fmt::format("the board has no cell {} {}", cell.x, cell.y));
  return OnScreen(tile->GetNode().Position());
}

Vec2 RoundView::SlotPoint(int slot) const {
  const Node* anchor = IngameScene::Instance().UIUseInfo()->GetNextBlockTransform(slot);
  if (!anchor) throw DriverError(fmt::format("the tray has no slot {}", slot));
  return OnScreen(anchor->Position());
}

std::optional<Vec2> RoundView::CarriedCorner() const {
  std::optional<Vec2> corner;
  for (const Vec3& position : IngameScene::Instance().lifter->GetLiftBlockPos()) {
    // The minimum is taken for x and y apart, so the corner may lie where the block has no cell:
    // (100,240) and (140,200) give (100,200). With no positions the result stays empty, which ends
    // the aiming in a drag.
    corner = glm::min(corner.value_or(OnScreen(position)), OnScreen(position));
  }
  return corner;
}
