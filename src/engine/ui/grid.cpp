/*
 * Places a node's active children in lines of equal cells, shifted as a whole to suit the pivot.
 */
#include "engine/ui/grid.h"

void Grid::Reposition() {
  std::vector<Node*> cells = GetNode().Children();
  std::erase_if(cells, [](const Node* cell) { return !cell->IsActive(); });
  if (cells.empty()) return;

  const int count = static_cast<int>(cells.size());
  const int per_line = max_per_line > 0 ? std::min(max_per_line, count) : count;
  const auto offset = [this](int along, int line) {
    return cell_size * (arrangement == Arrangement::Horizontal ? Vec2(along, -line) : Vec2(line, -along));
  };

  // The pivot is a point of the box around the cells' middles.
  const Vec2 share(ShareOf(pivot).x, 1.0f - ShareOf(pivot).y);
  // Five cells, three to a horizontal line, end at offset (2, -1) cells; a centred pivot then
  // starts them at (-1, 0.5).
  const Vec2 origin = -share * offset(per_line - 1, (count - 1) / per_line);
  for (int i = 0; i < count; ++i) {
    const Vec2 place = origin + offset(i % per_line, i / per_line);
    cells[i]->SetLocalPosition(place.x, place.y);
  }
}
