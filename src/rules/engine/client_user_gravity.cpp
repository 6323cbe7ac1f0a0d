// Where stones slide to after a clear, and the supply that follows them.
#include <algorithm>

#include "board/base_tile.h"
#include "board/pieces/base_dol.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "rules/engine/client_user.h"

namespace {

constexpr std::string_view kSlideEffect = "UISlideDownFx";

E_Ability TileAbility(const PlayerBoard& board, int x, int y) {
  const BaseTile* tile = board.GetBaseTile(x, y);
  return tile ? tile->GetTileAbility() : E_Ability::Max;
}

bool BlocksSliding(E_Ability tile) {
  using enum E_Ability;
  return tile == Empty || tile == RandGen || tile == PreRandGen || tile == Max;
}

// The pipes between the rows that a stone slides from and to.
void ReportPipesPassed(const PlayerBoard& board, int x, int to, int from) {
  if (!PlayReport::Listening()) return;
  for (int y = to + 1; y < from; ++y) {
    if (const BaseTile* tile = board.GetBaseTile(x, y); tile && tile->IsPipeType()) {
      PlayReport::Ability(tile->GetTileAbility());
    }
  }
}

bool CanSlide(const ClientUser& user, int x, int y) {
  return user.HasDolFirm(x, y) && !user.GetDol(x, y)->IsFixedDol();
}

}  // namespace

bool ClientUser::SlideAllDown() {
  const int lowest = ClearHLine[0];
  bool moved = false;
  for (int x = 0; x < Width(); ++x) {
    int gaps = 0;
    for (int y = lowest; y < Height(); ++y) {
      if (IsHaveDolAbility(x, y, E_Ability::SlideByTLC)) {
        ++gaps;
        PlayReport::Ability(E_Ability::SlideByTLC);
      }
      if (gaps > 0 && HasDolFirm(x, y)) {
        if (GetDol(x, y)->IsFixedDol()) continue;
        bool pipe_fall = false;
        if (const int target = FindSlideTarget(x, y, gaps, pipe_fall); target >= 0) {
          ReportPipesPassed(*BoardInfo, x, target, y);
          SlideCliCellDown(x, target, x, y);
          if (pipe_fall) SetDolFall(*GetRecord(x, target));
          moved = true;
        }
      }
      if (IsBurstLine(y)) ++gaps;
    }
  }
  PlaySlideEffects(lowest);
  return moved;
}

bool ClientUser::SlideOneLineDown(int y_base) {
  bool moved = false;
  for (int x = 0; x < Width(); ++x) {
    for (int y = y_base + 1; y < Height(); ++y) {
      bool pipe_fall = false;
      const int target = CanSlide(*this, x, y) ? FindSlideTarget(x, y, 1, pipe_fall) : -1;
      if (target < 0) continue;
      ReportPipesPassed(*BoardInfo, x, target, y);
      SlideCliCellDown(x, target, x, y);
      moved = true;
    }
  }
  PlaySlideEffects(y_base);
  return moved;
}

bool ClientUser::SlideAllUp() {
  bool moved = false;
  for (int x = 0; x < Width(); ++x) {
    for (int y = Height() - 2; y >= 0; --y) {
      const int target = CanSlide(*this, x, y) ? FindUpTarget(x, y, 1) : -1;
      if (target <= 0) continue;
      SlideCliCellDown(x, target, x, y);
      moved = true;
    }
  }
  return moved;
}

void ClientUser::PlaySlideEffects(int from_row) {
  for (const auto [x, y] : Cells()) {
    BaseTile* tile = BoardInfo->GetBaseTile(x, y);
    if (y >= from_row && tile && tile->IsSlidePossible()) tile->CreateEffect(kSlideEffect);
  }
}

int ClientUser::FindSlideTarget(int x, int y, int off, bool& pipe_fall) const {
  pipe_fall = false;
  if (y == 0 || !HasDol(x, y)) return -1;

  int low = std::max(0, y - off);
  for (int row = y - 1; row >= low; --row) {
    const E_Ability tile = TileAbility(*BoardInfo, x, row);
    if (tile == E_Ability::PipeFall) {
      pipe_fall = true;
    } else if (BlocksSliding(tile) || HasDol(x, row)) {
      if (row == y - 1) return -1;
      low = row + 1;
    } else if (IsHaveDolAbility(x, y, E_Ability::SlideByTLC)) {
      return row;
    }
  }
  if (const BaseTile* floor = BoardInfo->GetBaseTile(x, low); !floor || !floor->IsPipeType()) {
    return HasDol(x, low) ? -1 : low;
  }

  // A stone cannot rest in a pipe: it comes out below, or else stays above it.
  bool falls_out = false;
  const int outlet = FindPassingDown(x, low, falls_out);
  pipe_fall |= falls_out;
  if (outlet >= 0) return outlet;
  for (int row = low + 1; row < y; ++row) {
    if (BoardInfo->IsEnableDraw(x, row)) return row;
  }
  return -1;
}

int ClientUser::FindPassingDown(int x, int y, bool& pipe_fall) const {
  pipe_fall = false;
  bool through_fall_pipe = false;
  for (int row = y - 1; row >= 0; --row) {
    const BaseTile* tile = BoardInfo->GetBaseTile(x, row);
    if (tile && tile->IsPipeType()) {
      through_fall_pipe |= tile->GetTileAbility() == E_Ability::PipeFall;
      continue;
    }
    if (GetRecord(x, row) || !tile || !tile->IsSlidePossible()) return -1;
    pipe_fall = through_fall_pipe;
    return row;
  }
  return -1;
}

int ClientUser::FindMultiApplyItemSlidePos(int x, int y) const {
  for (int row = y - 1; row >= 0; --row) {
    const BaseTile* tile = BoardInfo->GetBaseTile(x, row);
    if (!tile) return -1;
    const E_Ability ability = tile->GetTileAbility();
    if (BlocksSliding(ability) || tile->IsPipeType() || HasDol(x, row)) return row == y - 1 ? -1 : row + 1;
    if (tile->IsPushTile()) return row;
  }
  return 0;
}

int ClientUser::FindUpTarget(int x, int y, int off) const {
  if (!HasDol(x, y)) return -1;
  int row = y;
  while (row < y + off && !BlocksSliding(TileAbility(*BoardInfo, x, row + 1)) && !HasDol(x, row + 1)) ++row;
  return row == y ? -1 : row;
}

bool ClientUser::FindDropPos(std::vector<POS>& cells, std::span<const POS> positions, int count) const {
  std::vector<POS> lowered(positions.begin(), positions.begin() + count);
  for (bool dropped = false;; dropped = true) {
    for (POS& cell : lowered) --cell.y;
    if (lowered.empty() || !std::ranges::all_of(lowered, [this](POS cell) { return AbleToDraw(cell); })) return dropped;
    cells = lowered;
  }
}

bool ClientUser::CreateSupplyDol() { return BoardInfo && BoardInfo->CreateNextSupplyDol(ClearHCount); }
