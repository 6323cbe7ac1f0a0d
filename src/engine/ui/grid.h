#pragma once

#include "engine/ui/widget.h"

// Sets its active children in rows or columns, when it starts and when it is told to.
class Grid final : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  void Reposition();
  void OnStart() override { Reposition(); }

  Arrangement arrangement = Arrangement::Horizontal;
  Vec2 cell_size{200.0f};
  int max_per_line = 0;  // 0 for one line
  Pivot pivot = Pivot::TopLeft;
};
