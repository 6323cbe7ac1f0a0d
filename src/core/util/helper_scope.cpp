/*
 * Turns extents around a center cell into the codes of the board cells they cover, and notes as
 * signed keys where they run past the board. The keys stay in one file-level list until the next
 * non-empty scope, so they must be fetched before another is asked for.
 */
#include <algorithm>

#include "core/util/helper.h"

namespace {

constexpr int kWholeLine = -1;
constexpr int kWholeLineSize = 8;
constexpr int kSideEdgeKey = 100;
constexpr int kEndEdgeKey = 200;

// The edge keys of the last scope, in the order in which they were met.
std::vector<int> dic_GimmickPos;

// The cells [first, end) of one axis, and whether the scope went past the board there.
struct Span {
  int first = 0;
  int end = 0;
  bool crosses_low = false;
  bool crosses_high = false;
};

// Center 0 with extent 3 on a board of 8 gives -1 to 2, cut to cells 0 and 1 with the low side
// crossed. Whole lines and single cells never count as crossing.
Span SpanAround(int center, int extent, int board_max) {
  if (extent == kWholeLine) return {0, board_max};
  if (extent == 1) return {center, center + 1};
  if (extent < 0) return {};
  const int first = center - extent / 2;
  const int end = center + extent / 2 + 1;
  if (center >= board_max) return {board_max, board_max, first < 0, true};
  return {std::max(first, 0), std::min(end, board_max), first<0, end> board_max};
}

void AddOnce(std::vector<int>& list, int value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

std::vector<int> Helper::GetScopePos(std::span<const POS> range, POS center, int board_max_x, int board_max_y) {
  std::vector<int> cells;
  if (range.empty()) return cells;
  // An empty range has already returned, so it leaves the last scope's keys standing.
  dic_GimmickPos.clear();
  for (const POS& entry : range) {
    const Span columns = SpanAround(center.x, entry.x, board_max_x);
    const Span rows = SpanAround(center.y, entry.y, board_max_y);
    for (int y = rows.first; y < rows.end; ++y) {
      // In row 3 the low side gives -103 and the high side 103.
      if (columns.crosses_low) AddOnce(dic_GimmickPos, -kSideEdgeKey - y);
      if (columns.crosses_high) AddOnce(dic_GimmickPos, kSideEdgeKey + y);
      for (int x = columns.first; x < columns.end; ++x) {
        AddOnce(cells, POS(x, y).Code());
        if (rows.crosses_low) AddOnce(dic_GimmickPos, -kEndEdgeKey - x);
        if (rows.crosses_high) AddOnce(dic_GimmickPos, kEndEdgeKey + x);
      }
    }
  }
  return cells;
}

std::vector<int> Helper::GetGimmickScopePos() { return dic_GimmickPos; }

int Helper::GetScopeSize(std::span<const POS> range) {
  const auto size = [](int extent) { return extent == kWholeLine ? kWholeLineSize : extent - 1; };
  int largest = 0;
  // Extent 3 counts as 2, and a whole line as 8 whatever the board.
  for (const POS& entry : range) largest = std::max({largest, size(entry.x), size(entry.y)});
  return largest;
}
