/*
 * Lets skills find their own target, change the board and have it resolved. For the picking
 * skills, Use() draws one cell from FindCandidates() and Apply() hands over to Act(), whose answer
 * decides whether the board is resolved or the use merely ends. The row skills aim in their own
 * Use(), while the tray and magnet skills need no target. The magnet passes through Apply() twice,
 * first to choose a direction and then to move the stones. Several steps depend on the order in
 * which the engine lists its cells, row by row from the bottom.
 */
#include "rules/skills/random_skills.h"

#include <algorithm>

#include "board/base_tile.h"
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "board/table_block_container.h"
#include "data/game_value.h"
#include "data/records/skills.h"
#include "engine/base/random.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr size_t kLowestCellCount = 6;
constexpr POS kSlideDownTarget{3, 0};

// One cell's way, by E_Direction.
constexpr POS kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

bool IsMissionDol(const BaseDol* dol) {
  if (!dol || !dol->TableInfo || dol->IsActiveCapsule()) return false;
  // A mission names either one exact stone or a whole type; s_Target is compared with the matching
  // field. For other missions no stone qualifies.
  if (IngameMission::GetIsMissionType(E_MissionTargetType::DolIndex)) {
    return dol->TableInfo->s_Index == IngameMission::TableInfo->s_Target;
  }
  return IngameMission::GetIsMissionType(E_MissionTargetType::DolType) &&
         dol->TableInfo->s_Type == IngameMission::TableInfo->s_Target;
}

}  // namespace

bool PickingSkill::Use(SkillApplyEnd callback) {
  // Has to run before GiveUp(), which ends the use through the callback stored here.
  BaseSkill::Use(std::move(callback));
  const std::vector<POS> candidates = FindCandidates();
  if (candidates.empty()) return GiveUp();
  Aim(candidates[Random::Int(0, std::ssize(candidates))]);
  return true;
}

bool PickingSkill::Apply() {
  const bool applies = BaseSkill::Apply();
  // Each path ends the use exactly once, since Coroutine_PostApply() calls End() itself. Act() is
  // not reached when the game is over.
  if (applies && Act()) {
    StartRoutine(Coroutine_PostApply());
  } else {
    End();
  }
  return applies;
}

std::vector<POS> PickingSkill::CellsWhere(const std::function<bool(POS)>& suits) const {
  std::vector<POS> cells = Engine().Cells();
  // Erasing keeps the order of Cells(), which Skill_SemiCreateDol needs in order to find the
  // lowest cells.
  std::erase_if(cells, std::not_fn(suits));
  return cells;
}

std::vector<POS> PickingSkill::FindCandidates() const {
  return CellsWhere([this](POS cell) { return BoardInfo()->IsEnableDraw(cell); });
}

bool Skill_RandCreateDol::Act() {
  for (const auto [x, y] : ScopeCells()) CreateDol(x, y);
  return true;
}

std::vector<POS> Skill_SemiCreateDol::FindCandidates() const {
  std::vector<POS> cells = PickingSkill::FindCandidates();
  // The first cells are the lowest: 20 candidates are cut to 6, while 4 stay 4. Without the
  // minimum, resize() would pad a short list with default cells that were never candidates.
  cells.resize(std::min(cells.size(), kLowestCellCount));
  return cells;
}

std::vector<POS> Skill_RandCreateChangeDol::FindCandidates() const {
  return CellsWhere([this](POS cell) { return BoardInfo()->IsEnableDraw(cell) || IsPlainDol(Engine().GetDol(cell)); });
}

bool Skill_RandCreateChangeDol::Act() {
  for (const auto [x, y] : ScopeCells()) CreateChangeDol(x, y);
  return true;
}

std::vector<POS> Skill_AddCapcule::FindCandidates() const {
  return CellsWhere([this](POS cell) {
    const BaseDol* dol = Engine().GetDol(cell);
    return IsMissionDol(dol) || IsPlainDol(dol);
  });
}

bool Skill_AddCapcule::Act() {
  // The stone is looked up again because the board may have changed since Use() chose the cell. A
  // capsule leaves no gap, so the answer is false and the board is not resolved.
  if (BaseDol* dol = Engine().GetDol(PreFindPos().at(0))) dol->SetCapsuleInfo(TableInfo()->GetTargetCapsule(), false);
  return false;
}

std::vector<POS> Skill_DeleteDol::FindCandidates() const {
  return CellsWhere([this](POS cell) {
    const BaseDol* dol = Engine().GetDol(cell);
    return dol && dol->TableInfo && TableInfo()->IsTargetDol(dol->TableInfo->s_Index, i_SkillLevel);
  });
}

bool Skill_DeleteDol::Act() {
  for (const auto [x, y] : PreFindPos()) Engine().DeleteDol(x, y);
  return true;
}

std::vector<POS> Skill_RandHammer::FindCandidates() const {
  const std::vector<POS> stones = CellsWhere([this](POS cell) { return Engine().HasDol(cell); });
  // Bare tiles are considered only when the board holds no stone at all.
  if (!stones.empty()) return stones;
  return CellsWhere([this](POS cell) {
    const BaseTile* tile = BoardInfo()->GetBaseTile(cell.x, cell.y);
    return tile && tile->IsSlidePossible();
  });
}

bool Skill_RandHammer::Act() {
  HitScope(E_AttackType::Item, 1);
  // Without a scope nothing was hit, so there is nothing to resolve.
  return HasScope();
}

bool Skill_ScopeBomb::Act() {
  HitScope(E_AttackType::Bomb, 1);
  return true;
}

bool Skill_RandSlideDown::Use(SkillApplyEnd callback) {
  Aim(kSlideDownTarget);
  return BaseSkill::Use(std::move(callback));
}

bool Skill_RandSlideDown::Apply() {
  if (!BaseSkill::Apply()) return false;
  Engine().SlideOneLineDown(kSlideDownTarget.y);
  StartRoutine(Coroutine_PostApply());
  return true;
}

bool Skill_RandClearDown::Use(SkillApplyEnd callback) {
  std::vector<int> rows;
  for (const POS& cell : Engine().Cells()) {
    // Comparing with the last entry is enough because cells of a row follow one another. Stones at
    // (1, 0), (4, 0) and (2, 3) give the rows 0 and 3, so a row's chance does not depend on how
    // many stones it holds.
    if (Engine().HasDol(cell) && (rows.empty() || rows.back() != cell.y)) rows.push_back(cell.y);
  }
  // On an empty board any row may be chosen.
  Aim({0, rows.empty() ? Random::Int(0, BoardInfo()->CurHeight) : rows[Random::Int(0, std::ssize(rows))]});
  return BaseSkill::Use(std::move(callback));
}

bool Skill_RandClearDown::Apply() {
  if (!BaseSkill::Apply()) return false;
  ClearRowAndDrop();
  StartRoutine(Coroutine_PostApply());
  return true;
}

bool Skill_NextBlockChangeDol::Apply() {
  if (!BaseSkill::Apply()) {
    End();
    return false;
  }
  for (int slot = 0; slot < GameValue::MAX_NEXT_BLOCK(); ++slot) {
    TableBlockContainer::ChangeDolInfo(slot, TableInfo()->GetTargetDol(i_SkillLevel));
    IngameScene::Instance().UIUseInfo()->ChangeNextBlockDol(slot);
  }
  StartRoutine(Coroutine_PostApply());
  return true;
}

void Skill_Magnetic::Selected_MagneticDir(E_Direction direction) { StartRoutine(Coroutine_Move(direction)); }

Routine Skill_Magnetic::Coroutine_Move(E_Direction direction) {
  e_SelectDir = direction;
  // Max stands for no direction. It must not reach Apply(), which would take it as a request to
  // start this routine again with Down.
  if (direction != E_Direction::Max) Apply();
  // Reset so that the next plain Apply() pulls down again instead of repeating this direction.
  e_SelectDir = E_Direction::Max;
  End();
  co_await Seconds(GameValue::TURN_INTERVAL_TIME_HALF());
  co_await Engine().Corouine_AddMainProcess();
}

bool Skill_Magnetic::Apply() {
  if (e_SelectDir == E_Direction::Max) {
    // The routine sets e_SelectDir and calls Apply() again, which then gets past this branch and
    // moves the stones.
    Selected_MagneticDir(E_Direction::Down);
    return !IngameScene::Instance().IsGameEnd();
  }
  if (!BaseSkill::Apply()) return false;

  // The stones nearest to the side go first, and make room for those behind them.
  std::vector<POS> cells = Engine().Cells();
  // Pulling right on a row seven cells wide, the stone at x = 5 moves to 6 first and the one at x
  // = 2 then reaches 5. In the other order the second would stop at 4 and leave a gap.
  if (e_SelectDir == E_Direction::Right || e_SelectDir == E_Direction::Up) std::ranges::reverse(cells);
  for (const POS& cell : cells) {
    // Fixed stones are not moved, and the others stop in front of them.
    if (const BaseDol* dol = Engine().GetDol(cell); dol && !dol->IsFixedDol()) Move(*dol, e_SelectDir);
  }
  return true;
}

void Skill_Magnetic::Move(const BaseDol& dol, E_Direction direction) {
  const POS step = kSteps[ToInt(direction)];
  const POS from = dol.CurPos;
  POS to = from;
  while (BoardInfo()->IsEnableDraw(to.x + step.x, to.y + step.y)) to = {to.x + step.x, to.y + step.y};
  // A stone that is already blocked gets no slide.
  if (to != from) Engine().SlideCliCellDown(to.x, to.y, from.x, from.y);
}
