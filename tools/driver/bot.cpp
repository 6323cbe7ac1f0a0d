/*
 * Scores each legal placement by playing it on a copy of the board and answers the best.
 * ChoosePlacement reads the round into a Room once, AllPlacements lists the slots, turns and
 * corners that fit, and Worth tries each on its own copy. The search looks one block ahead and
 * only reads the round; carrying out the choice is left to the caller.
 */
#include "driver/bot.h"

#include "data/game_value.h"

namespace {

constexpr int kLineWorth = 14;
constexpr int kCellWorth = 1;  // large blocks go first, while there is room
constexpr int kEdgeCost = 2;

// Which cells are free.
class Room {
 public:
  explicit Room(const RoundView& round) : size_(round.BoardSize()) {
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) free_.push_back(round.IsFree({x, y}));
    }
  }

  bool Fits(const Cells& cells, IVec2 corner) const {
    return std::ranges::all_of(cells, [&](IVec2 cell) { return IsFree(corner + cell); });
  }

  // Places the block and clears what is full. Answers the number of lines.
  int Place(const Cells& cells, IVec2 corner) {
    // Index checks no bounds, so the corner must be one that Fits has accepted.
    for (const IVec2& cell : cells) free_[Index(corner + cell)] = false;
    // Lines are judged on the board as it was before the first clear. Otherwise a cleared row
    // would free a cell of a full column, and the column would not count.
    const Room filled = *this;
    int lines = 0;
    for (int y = 0; y < size_.y; ++y) lines += ClearIfFull(filled, {0, y}, {1, 0}, size_.x);
    for (int x = 0; x < size_.x; ++x) lines += ClearIfFull(filled, {x, 0}, {0, 1}, size_.y);
    return lines;
  }

  // The length of the border of the free cells.
  int Edges() const {
    int edges = 0;
    // Starting at -1 takes in the left and bottom walls, as cells off the board count as taken.
    // One free cell among taken ones gives 4.
    for (int y = -1; y < size_.y; ++y) {
      for (int x = -1; x < size_.x; ++x)
        edges += (IsFree({x, y}) != IsFree({x + 1, y})) + (IsFree({x, y}) != IsFree({x, y + 1}));
    }
    return edges;
  }

 private:
  int Index(IVec2 cell) const { return cell.y * size_.x + cell.x; }
  bool IsFree(IVec2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y && free_[Index(cell)];
  }

  bool ClearIfFull(const Room& filled, IVec2 first, IVec2 step, int length) {
    for (int i = 0; i < length; ++i) {
      if (filled.IsFree(first + step * i)) return false;
    }
    for (int i = 0; i < length; ++i) free_[Index(first + step * i)] = true;
    return true;
  }

  IVec2 size_;
  std::vector<char> free_;
};

// The room is taken by value, so each trial starts from the same board. One line with 4 cells and
// 20 edges left is worth 14 + 4 - 40 = -22.
int Worth(Room room, const Placement& placement) {
  const int lines = room.Place(placement.cells, placement.corner);
  return lines * kLineWorth + static_cast<int>(placement.cells.size()) * kCellWorth - room.Edges() * kEdgeCost;
}

std::vector<Placement> AllPlacements(const RoundView& round, const Room& room, bool may_turn) {
  std::vector<Placement> all;
  for (int slot = 0; slot < GameValue::MAX_NEXT_BLOCK(); ++slot) {
    const std::optional<TrayBlock> block = round.Tray(slot);
    // An empty block would pass Fits at every corner.
    if (!block || block->banned || block->cells.empty()) continue;
    Cells cells = block->cells;
    // Ends when a turn brings back the first form: a square gives one round, a straight bar two,
    // an L four.
    for (int turns = 0; turns == 0 || (may_turn && cells != block->cells); ++turns, cells = TurnedClockwise(cells)) {
      for (int y = 0; y < round.BoardSize().y; ++y) {
        for (int x = 0; x < round.BoardSize().x; ++x) {
          if (room.Fits(cells, {x, y})) all.push_back({slot, turns, cells, {x, y}});
        }
      }
    }
  }
  return all;
}

}  // namespace

std::optional<Placement> ChoosePlacement(const RoundView& round, bool may_turn) {
  const Room room(round);
  std::optional<Placement> best;
  int best_worth = 0;
  for (const Placement& placement : AllPlacements(round, room, may_turn)) {
    const int worth = Worth(room, placement);
    // Worth is often negative, so the first placement is taken whatever it scores. A tie keeps the
    // earlier one: lower slot, then fewer turns, then lower row.
    if (best && worth <= best_worth) continue;
    best = placement;
    best_worth = worth;
  }
  return best;
}
