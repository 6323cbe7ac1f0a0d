/*
 * Maps each block shape to its cell offsets by a linear search through a fixed table built from
 * the VT3 constants.
 */
#include "core/types/vectors.h"

#include <utility>
#include <vector>

std::span<const Vec3> VT3::ShapeCells(E_ShapeType shape) {
  // Static because the returned span points into these vectors and must outlive the call. The
  // order within a row sets the cell numbers.
  static const std::pair<E_ShapeType, std::vector<Vec3>> layouts[] = {
      {E_ShapeType::D1, {D1_1}},
      {E_ShapeType::I2, {I2_1, I2_2}},
      {E_ShapeType::V3, {V3_1, V3_2, V3_3}},
      {E_ShapeType::I3, {I3_1, I3_2, I3_3}},
      {E_ShapeType::I4, {I4_1, I4_2, I4_3, I4_4}},
      {E_ShapeType::O4, {O4_1, O4_2, O4_3, O4_4}},
      {E_ShapeType::J4, {J4_1, J4_2, J4_3, J4_4}},
      {E_ShapeType::L4, {L4_1, L4_2, L4_3, L4_4}},
      {E_ShapeType::S4, {S4_1, S4_2, S4_3, S4_4}},
      {E_ShapeType::Z4, {Z4_1, Z4_2, Z4_3, Z4_4}},
      {E_ShapeType::T4, {T4_1, T4_2, T4_3, T4_4}},
      {E_ShapeType::J5, {J5_1, J5_2, J5_3, J5_4, J5_5}},
      {E_ShapeType::L5, {L5_1, L5_2, L5_3, L5_4, L5_5}},
      {E_ShapeType::S5, {S5_1, S5_2, S5_3, S5_4, S5_5}},
      {E_ShapeType::Z5, {Z5_1, Z5_2, Z5_3, Z5_4, Z5_5}},
      {E_ShapeType::U5, {U5_1, U5_2, U5_3, U5_4, U5_5}},
      {E_ShapeType::O6, {O6_1, O6_2, O6_3, O6_4, O6_5, O6_6}},
      {E_ShapeType::X5, {X5_1, X5_2, X5_3, X5_4, X5_5}},
  };
  // Bound by reference; a copy would die with the loop and leave the span dangling.
  for (const auto& [type, cells] : layouts) {
    if (type == shape) return cells;
  }
  // Reached for N4, F4, F5 and N5, and for None and MAX.
  return {};
}
