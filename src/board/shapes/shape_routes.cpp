// The stroke rules. They compare the steps between cells with one another, so each holds in every rotation.
#include <algorithm>

#include "board/shapes/shape_helper.h"
#include "core/services/scene_loading_manager.h"
#include "core/types/vectors.h"

namespace {

using Route = std::span<const Vec2>;

bool AreNeighbours(Vec2 a, Vec2 b) { return glm::distance(a, b) == 1.0f; }

// A stroke as the rules read it: a rule says, for each of a shape's last cells, which way the step into it goes, as
// `s.third == s.back` (the third step goes back against the first). What has not been drawn yet reads as zero.
struct Stroke {
  Stroke(Route route, int count) : cells(route.first(count)) {}

  Vec2 Cell(size_t k) const { return k < cells.size() ? cells[k] : Vec2(); }
  Vec2 Step(size_t k) const { return Cell(k) - Cell(k - 1); }

  // The verdict for a shape of `size` cells. Its last cells have one condition each, which counts once that cell is
  // drawn.
  E_Route Judge(size_t size, std::initializer_list<bool> conditions) const {
    if (cells.size() > size) return E_Route::FAIL;
    size_t cell = size - conditions.size();
    for (bool met : conditions) {
      if (cell++ < cells.size() && !met) return E_Route::FAIL;
    }
    return cells.size() == size ? E_Route::TRUE : E_Route::CONT;
  }

  Route cells;
  // The steps from each cell to the next, and the first step turned to either side and back.
  Vec2 first = Step(1), second = Step(2), third = Step(3), fourth = Step(4), fifth = Step(5);
  Vec2 left = VT2::GetLeft(first), right = VT2::GetRight(first), back = -first;
};

// The rules of the mirror pairs; `hand` is the first step turned to the pair member's side.

E_Route Hook4(const Stroke& s, Vec2 hand) {
  return s.Judge(4, {s.second != hand, s.third == (s.second == s.first ? hand : s.second)});
}

E_Route Hook5(const Stroke& s, Vec2 hand) {
  return s.Judge(5, {s.second != hand, s.third == (s.second == s.first ? hand : s.back), s.fourth == s.back});
}

E_Route Skew4(const Stroke& s, Vec2 hand) { return s.Judge(4, {s.second == hand, s.third == s.first}); }

E_Route Skew5(const Stroke& s, Vec2 hand) {
  return s.Judge(5, {s.second == hand, s.third == s.second, s.fourth == s.first});
}

}  // namespace

#define ROUTE_RULE(Shape, verdict)                                 \
  E_Route ShapeHelper::CheckRoute##Shape(Route route, int count) { \
    const Stroke s(route, count);                                  \
    return verdict;                                                \
  }

ROUTE_RULE(I2, s.Judge(2, {s.first != Vec2()}))
ROUTE_RULE(V3, s.Judge(3, {s.second != s.first}))
ROUTE_RULE(I3, s.Judge(3, {s.second == s.first}))
ROUTE_RULE(I4, s.Judge(4, {s.second == s.first, s.third == s.first}))
ROUTE_RULE(O4, s.Judge(4, {s.second != s.first, s.third == s.back}))
ROUTE_RULE(J4, Hook4(s, s.right))
ROUTE_RULE(L4, Hook4(s, s.left))
ROUTE_RULE(F4, s.Judge(4, {s.second != s.first ? s.third == s.second
                                               : s.third != s.second && glm::dot(s.third, s.third) == 1}))
ROUTE_RULE(S4, Skew4(s, s.left))
ROUTE_RULE(Z4, Skew4(s, s.right))
ROUTE_RULE(N4, s.Judge(4, {s.second != s.first, s.third == s.first}))
ROUTE_RULE(T4, s.Judge(4, {AreNeighbours(s.Cell(1), s.Cell(3))}))
ROUTE_RULE(U5, s.Judge(5, {s.second != s.first, s.third == s.second, s.fourth == s.back}))
ROUTE_RULE(J5, Hook5(s, s.right))
ROUTE_RULE(L5, Hook5(s, s.left))
ROUTE_RULE(F5, s.Judge(5, {s.second == s.first || s.third == s.back, s.fourth == s.back}))
ROUTE_RULE(S5, Skew5(s, s.left))
ROUTE_RULE(Z5, Skew5(s, s.right))
ROUTE_RULE(N5, s.Judge(5, {s.second != s.first, s.third == s.second, s.fourth == s.first}))
ROUTE_RULE(X5, s.Judge(5, {AreNeighbours(s.Cell(1), s.Cell(3)), AreNeighbours(s.Cell(1), s.Cell(4))}))
ROUTE_RULE(V5, s.Judge(5, {s.second == s.first, s.third != s.first, s.fourth == s.third}))
ROUTE_RULE(M5, s.Judge(5, {s.second != s.first, s.third == s.first, s.fourth == s.second}))
ROUTE_RULE(O6,
           s.Judge(6, {s.third != s.first, s.fourth == (s.second == s.first || s.third == s.second ? s.back : s.third),
                       s.fifth == -s.second}))

E_Route ShapeHelper::CheckRoute(E_ShapeType shape, Route route, int count) {
  // In the order of E_ShapeType.
  static constexpr E_Route (*kRules[])(Route, int) = {
      CheckRouteI2, CheckRouteV3, CheckRouteI3, CheckRouteI4, CheckRouteO4, CheckRouteS4, CheckRouteZ4,
      CheckRouteN4, CheckRouteJ4, CheckRouteL4, CheckRouteF4, CheckRouteO6, CheckRouteU5, CheckRouteJ5,
      CheckRouteL5, CheckRouteF5, CheckRouteS5, CheckRouteZ5, CheckRouteN5, CheckRouteT4, CheckRouteX5,
  };
  if (SceneLoadingManager::Instance().GetCurrentScene() != e_SceneType::Ingame) return E_Route::FAIL;
  if (shape == E_ShapeType::D1) return CheckRouteDOT(count);
  if (shape < E_ShapeType::I2 || shape >= E_ShapeType::MAX) return E_Route::FAIL;
  return kRules[ToInt(shape) - ToInt(E_ShapeType::I2)](route, count);
}

void ShapeHelper::CheckRounteInverted(std::span<Vec2> route, int count) {
  if (count > 2) CheckInvertPivot(route.front(), route, count);
}

void ShapeHelper::CheckInvertPivot(Vec2 pivot, std::span<Vec2> route, int count) {
  if (AreNeighbours(pivot, route[count - 1])) std::ranges::reverse(route.first(count - 1));
}
