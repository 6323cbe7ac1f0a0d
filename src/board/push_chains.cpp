/*
 * Groups push tiles into chains and then pushes the stones that lie on them. Add fills a pending
 * list; Group empties it by growing a chain from the first tile, forwards and then backwards, and
 * Sort files the result as a single tile, a loop or a line. A tile leaves the pending list when it
 * joins a chain, so it cannot join a second one. Push reads only the filed chains, so Group has to
 * run between the last Add and the first Push. It handles loops first, then lines, then single
 * tiles.
 */
#include "board/push_chains.h"

#include <algorithm>
#include <span>

#include "board/pieces/base_dol.h"
#include "board/play_report.h"
#include "core/types/direction.h"
#include "core/types/vectors.h"
#include "rules/engine/client_user.h"

namespace {

using Tiles = std::span<const Handle<BaseTile>>;

// By direction; a tile without one pushes nowhere.
constexpr Vec2 kSteps[] = {VT2::Left, VT2::Right, VT2::Up, VT2::Down, Vec2(0)};
constexpr int kDirections = ToInt(E_Direction::Max);

// The four directed push abilities stand in the order of the directions, and the random one follows them.
int DirectionOf(const BaseTile& tile) { return ToInt(tile.CurAbility) - ToInt(E_Ability::MoveLeftNLC); }
// Tests the upper bound only, so it means something for push tiles alone, which is what Add lets
// in.
bool HasDirection(const BaseTile& tile) { return DirectionOf(tile) < kDirections; }
Vec2 TargetOf(const BaseTile& tile) { return tile.IndexPos + kSteps[DirectionOf(tile)]; }

bool PushOne(ClientUser& user, const BaseTile& tile) {
  const POS cell(tile.IndexPos);
  // The ability is tested again at push time: a tile that is no longer a push tile keeps its place
  // in the chain but moves nothing.
  return tile.IsPushTile() && user.HasDolPushEnable(cell) && user.MoveDol(cell.x, cell.y, tile.CurAbility, false);
}

// The front goes first and makes room for the rest.
bool PushLine(ClientUser& user, Tiles line, bool with_effects) {
  bool moved = false;
  for (auto tile = line.rbegin(); tile != line.rend(); ++tile) {
    moved |= PushOne(user, **tile);
    if (with_effects) (*tile)->PlayAbilityEffect();
  }
  return moved;
}

// A full loop has no front: it turns as a whole or not at all. It also waits while a stone of it is still sliding
// from its last turn, since that stone's view could not follow its record.
bool TurnLoop(ClientUser& user, const PushChains::Chain& loop) {
  // All stones are tested before the first one moves, so a refusal leaves the loop untouched.
  // PushLoop comes here only when each cell holds a stone, which GetDol relies on.
  for (const BaseTile* tile : loop) {
    const POS cell(tile->IndexPos);
    if (!user.CheckDolPushEnable(cell.x, cell.y) || user.GetDol(cell)->IsMoving) return false;
  }
  for (const BaseTile* tile : loop) {
    const POS cell(tile->IndexPos);
    user.MoveDol(cell.x, cell.y, tile->CurAbility, true);
  }
  user.SwapClientCell(loop);
  return true;
}

// An empty cell breaks the loop into runs, each pushed like a line. With tiles A, B, C, D and no
// stone on C, the runs are {A, B} and {D}: B moves to C, A to B, and then D into the cell that A
// has left. The first run must therefore go before the last. Gaps side by side leave empty runs,
// which push nothing.
bool PushLoop(ClientUser& user, const PushChains::Chain& loop) {
  // The runs of stones are found before any of them moves.
  std::vector<PushChains::Chain> runs(1);
  for (BaseTile* tile : loop) {
    if (user.HasDol(tile->IndexPos)) {
      runs.back().push_back(tile);
    } else {
      runs.emplace_back();
    }
  }
  // One run means that no gap was found, so no stone has a free cell to start with.
  if (runs.size() == 1) return TurnLoop(user, loop);

  bool moved = false;
  // The effects are held back here because Push plays them once for the tiles of each loop, after
  // the last loop has been pushed.
  for (const PushChains::Chain& run : runs) moved |= PushLine(user, run, false);
  return moved;
}

}  // namespace

// Grouping

void PushChains::Add(BaseTile* tile) {
  if (tile && tile->IsPushTile()) list_PushTile.push_back(tile);
}

void PushChains::Group() {
  while (!list_PushTile.empty()) {
    Chain chain{list_PushTile.front()};
    list_PushTile.erase(list_PushTile.begin());
    while (BaseTile* next = TakeSuccessor(*chain.back())) chain.push_back(next);
    while (BaseTile* previous = TakePredecessor(*chain.front())) chain.insert(chain.begin(), previous);
    Sort(std::move(chain));
  }
}

BaseTile* PushChains::TakeSuccessor(const BaseTile& tile) {
  // A sub-order tile ends the forward growth, yet an ordinary tile may still take one as its
  // successor, so a chain can mix both kinds with the sub-order tile at its end.
  if (tile.IsSubOrderPushTile || !HasDirection(tile)) return nullptr;
  return TakeIf(TargetOf(tile), [&](const BaseTile& next) {
    return std::ranges::find(e_ConnectFindAbility[DirectionOf(tile)], next.CurAbility) !=
           std::end(e_ConnectFindAbility[DirectionOf(tile)]);
  });
}

BaseTile* PushChains::TakePredecessor(const BaseTile& tile) {
  if (!HasDirection(tile)) return nullptr;
  const auto pushes_into_it = [&](const BaseTile& other) {
    return other.IsSubOrderPushTile == tile.IsSubOrderPushTile && TargetOf(other) == tile.IndexPos;
  };
  // Starting at 1 leaves out the cell that the tile itself pushes into. A tile pushing Left thus
  // looks to its Right, Up and Down, in that order. The first match wins; another tile pushing
  // into the same cell stays pending and starts or joins a different chain.
  for (int turn = 1; turn < kDirections; ++turn) {
    const Vec2 neighbour = tile.IndexPos + kSteps[(DirectionOf(tile) + turn) % kDirections];
    if (BaseTile* found = TakeIf(neighbour, pushes_into_it)) return found;
  }
  return nullptr;
}

BaseTile* PushChains::TakeIf(Vec2 cell, const std::function<bool(const BaseTile&)>& fits) {
  const auto found =
      std::ranges::find_if(list_PushTile, [&](const BaseTile* tile) { return tile->IndexPos == cell && fits(*tile); });
  if (found == list_PushTile.end()) return nullptr;
  // The pointer is read before the erase, which makes `found` invalid.
  BaseTile* tile = *found;
  list_PushTile.erase(found);
  return tile;
}

void PushChains::Sort(Chain chain) {
  const bool second = std::ranges::any_of(chain, [](const BaseTile* tile) { return tile->IsSubOrderPushTile; });
  // The size test matters for a random push tile: its step is zero, so it targets its own cell and
  // would otherwise count as a loop of one.
  const bool loop = chain.size() > 1 && TargetOf(*chain.back()) == chain.front()->IndexPos;
  if (second && !loop) PlayReport::TileFlag("SubOrder");
  if (chain.size() == 1) {
    (second ? list_DotSubOrderPush : list_DotPush).push_back(chain.front());
  } else if (loop) {
    list_CirclePush.push_back(std::move(chain));
  } else {
    (second ? list_LinearSubOrderPush : list_LinearPush).push_back(std::move(chain));
  }
}

// Pushing

bool PushChains::Push(ClientUser& user) const {
  bool moved = false;
  for (const Chain& loop : list_CirclePush) moved |= PushLoop(user, loop);
  for (const Chain& loop : list_CirclePush) {
    for (BaseTile* tile : loop) tile->PlayAbilityEffect();
  }
  for (const auto* lines : {&list_LinearPush, &list_LinearSubOrderPush}) {
    for (const Chain& line : *lines) moved |= PushLine(user, line, true);
  }
  for (const Chain* dots : {&list_DotPush, &list_DotSubOrderPush}) {
    for (const Handle<BaseTile>& dot : *dots) moved |= PushLine(user, {&dot, 1}, true);
  }
  return moved;
}
