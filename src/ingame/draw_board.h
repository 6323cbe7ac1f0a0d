// The stroke minimap's grid: nine by nine units around the stroke's first cell, seen by a camera that draws into the
// minimap window. The camera widens and follows the stroke, so that all of it stays in view.
#pragma once

#include <map>
#include <vector>

#include "board/base_object.h"
#include "core/types/pos.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"

class DrawBoard final : public BaseObject {
 public:
  static constexpr int kReach = 4;          // units on each side of the first cell
  static constexpr float kUnitGap = 70.0f;  // between units, in the grid's own units
  static constexpr Color DefaultColor{0.0f, 0.27450982f, 0.53333336f, 1.0f};
  static constexpr Color FailedColor{0.54509807f, 0.14901961f, 0.3882353f, 1.0f};

  void OnCreate() override;
  void OnDisable() override;

  // Starts a stroke at `cell`.
  void Begin(POS cell);
  // Shows the unit of a cell of the stroke; one beyond the grid's reach is left out.
  void DrawUnit(POS cell);
  void SetBgColor(bool failed);

  Handle<Camera> RenderTargetCamera;
  const Template* obj_Unit = nullptr;                       // of one unit
  std::map<int, std::map<int, Handle<Node>>> dic_DrawUnit;  // by column offset, then row offset
  std::vector<Handle<Node>> list_ActiveUnit;
  POS posBegin;
  int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;  // the stroke's box, in offsets

 private:
  void FollowStroke(int dx, int dy);
};
