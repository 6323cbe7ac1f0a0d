// The rules of the block shapes: whether a shape fits on the board, whether a stroke draws it, and which cells it would
// cover. Nothing here changes the board.
#pragma once

#include <span>
#include <vector>

#include "board/shapes/shape_walks.h"
#include "core/types/direction.h"
#include "core/types/shape_type.h"
#include "engine/base/math.h"

// A stroke can still become the shape, cannot, or is the shape.
NAMED_ENUM(E_Route, CONT, FAIL, TRUE);

class ShapeHelper {
 public:
  // Directions. `Down` is a block's base orientation.

  static Quat Dir2Rotation(E_Direction direction);
  static E_Direction Rotation2Dir(Quat rotation);
  static bool IsSingleBlock(E_ShapeType shape) { return shape == E_ShapeType::D1; }

  // Fit tests, on the board of the running play. The first cell of the shape's walk lies on (x, y).

  // In any orientation, or in one.
  static bool FindSpace(int x, int y, E_ShapeType shape);
  static bool FindSpaceDir(int x, int y, E_ShapeType shape, E_Direction direction);

  // The same for one walk, such as ShapeWalks::V5; these do not test (x, y) itself.
  static bool FindSpace(int x, int y, const ShapeWalk& walk);
  static bool FindSpaceDir(int x, int y, const ShapeWalk& walk, E_Direction direction);
  static bool CheckSpace(int x, int y, const ShapeWalk& walk, Vec2 forward);

  // Whether the cell takes stones and holds none.
  static bool RouteNextPos(Vec2 cell);

  // Appends the cells that a recommended block would cover, free or not. False without a list.
  static bool MakeRcmd(int x, int y, const ShapeWalk& walk, Vec2 forward, std::vector<Vec2>* cells);

  // Strokes: the first `count` cells of `route`, in the order of drawing.

  // Fails outside the in-game scene.
  static E_Route CheckRoute(E_ShapeType shape, std::span<const Vec2> route, int count);

  // When the newest cell joins the first one, reverses those before it, so that it follows the cell that it joins.
  static void CheckRounteInverted(std::span<Vec2> route, int count);
  static void CheckInvertPivot(Vec2 pivot, std::span<Vec2> route, int count);

  // The rule of each shape. V5 is a corner with arms of three cells, M5 a staircase.
  static E_Route CheckRouteDOT(int count) { return count == 1 ? E_Route::TRUE : E_Route::FAIL; }
  static E_Route CheckRouteI2(std::span<const Vec2> route, int count);
  static E_Route CheckRouteV3(std::span<const Vec2> route, int count);
  static E_Route CheckRouteI3(std::span<const Vec2> route, int count);
  static E_Route CheckRouteI4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteO4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteS4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteZ4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteN4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteJ4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteL4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteF4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteO6(std::span<const Vec2> route, int count);
  static E_Route CheckRouteU5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteJ5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteL5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteF5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteS5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteZ5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteN5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteT4(std::span<const Vec2> route, int count);
  static E_Route CheckRouteX5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteV5(std::span<const Vec2> route, int count);
  static E_Route CheckRouteM5(std::span<const Vec2> route, int count);
};
