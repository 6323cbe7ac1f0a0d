/*
 * Shows a stroke on a grid of units that are created once, hidden, and switched on cell by cell.
 * Begin clears the previous stroke and makes its cell the origin; each DrawUnit then shows one
 * unit and fits the camera to the box around the stroke.
 */
#include "ingame/draw_board.h"

namespace {

// The view widens with the first units of a stroke, and steps back once the stroke spans more than three units.
constexpr float kStartFieldOfView = 50.0f;
constexpr float kFieldOfViewStep = 10.0f;
constexpr float kWidestFieldOfView = 80.0f;
// Measured between the outermost offsets, so a span of 2 covers three units.
constexpr int kNearSpan = 2;
constexpr float kNearDepth = -200.0f;
constexpr float kFarDepth = -250.0f;

}  // namespace

void DrawBoard::OnCreate() {
  Init();
  if (!obj_Unit) return;
  for (int dx = -kReach; dx <= kReach; ++dx) {
    for (int dy = -kReach; dy <= kReach; ++dy) {
      Node& unit = obj_Unit->Instantiate(&GetNode());
      unit.SetLocalPosition(Vec3(kUnitGap * dx, kUnitGap * dy, 0.0f));
      unit.Hide();
      dic_DrawUnit[dx][dy] = unit;
    }
  }
}

void DrawBoard::OnDisable() {
  list_ActiveUnit.clear();
  dic_DrawUnit.clear();
}

void DrawBoard::Begin(POS cell) {
  RenderTargetCamera->field_of_view = kStartFieldOfView;
  for (const Handle<Node>& unit : list_ActiveUnit) {
    if (unit) unit->Hide();
  }
  list_ActiveUnit.clear();
  MinX = MaxX = MinY = MaxY = 0;
  posBegin = cell;
  DrawUnit(cell);
  SetBgColor(false);
}

void DrawBoard::DrawUnit(POS cell) {
  const int dx = cell.x - posBegin.x;
  const int dy = cell.y - posBegin.y;
  // Searched without operator[], which would add an empty entry for a cell beyond the grid.
  const auto column = dic_DrawUnit.find(dx);
  if (column == dic_DrawUnit.end() || !column->second.contains(dy)) return;

  Camera& camera = *RenderTargetCamera;
  // Begin sets 50 and its own first unit makes that 60, so the widest view, 80, is reached with
  // the third unit.
  if (camera.field_of_view < kWidestFieldOfView) camera.field_of_view += kFieldOfViewStep;
  const Handle<Node>& unit = column->second.at(dy);
  unit->Show();
  list_ActiveUnit.push_back(unit);
  FollowStroke(dx, dy);
}

// Centres the camera on the stroke's box.
void DrawBoard::FollowStroke(int dx, int dy) {
  if (dx < MinX) {
    MinX = dx;
  } else if (dx > MaxX) {
    MaxX = dx;
  }
  if (dy < MinY) {
    MinY = dy;
  } else if (dy > MaxY) {
    MaxY = dy;
  }
  const bool wide = MaxX - MinX > kNearSpan || MaxY - MinY > kNearSpan;
  // Half a gap times the sum of both edges is the middle: columns -1 to 3 give 2 * 35 = 70, the
  // place of column 1.
  const float half_gap = kUnitGap / 2;
  RenderTargetCamera->GetNode().SetLocalPosition(
      Vec3((MinX + MaxX) * half_gap, (MinY + MaxY) * half_gap, wide ? kFarDepth : kNearDepth));
}

void DrawBoard::SetBgColor(bool failed) { RenderTargetCamera->background = failed ? FailedColor : DefaultColor; }
