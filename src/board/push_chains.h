// The board's push tiles, grouped once a stage into loops, lines and single tiles, so that a pass pushes no stone twice
// and moves the front of a line before its tail. Every chain is kept in push order.
#pragma once

#include <vector>

#include "board/base_tile.h"

class ClientUser;

class PushChains final {
 public:
  using Chain = std::vector<Handle<BaseTile>>;

  // Takes push tiles only. The order in which they come decides how they are grouped.
  void Add(BaseTile* tile);
  void Group();
  void Clear() { *this = {}; }

  // One pass; true when a stone moved.
  bool Push(ClientUser& user) const;

  // By push direction, the abilities of a next tile that carry a chain on: any push tile but one that pushes straight
  // back and a random one.
  static constexpr E_Ability e_ConnectFindAbility[4][3] = {
      {E_Ability::MoveUpNLC, E_Ability::MoveLeftNLC, E_Ability::MoveDownNLC},
      {E_Ability::MoveUpNLC, E_Ability::MoveRightNLC, E_Ability::MoveDownNLC},
      {E_Ability::MoveLeftNLC, E_Ability::MoveUpNLC, E_Ability::MoveRightNLC},
      {E_Ability::MoveLeftNLC, E_Ability::MoveDownNLC, E_Ability::MoveRightNLC},
  };

  std::vector<Chain> list_CirclePush;
  std::vector<Chain> list_LinearPush;
  std::vector<Chain> list_LinearSubOrderPush;
  Chain list_DotPush;
  Chain list_DotSubOrderPush;

 private:
  BaseTile* TakeSuccessor(const BaseTile& tile);
  BaseTile* TakePredecessor(const BaseTile& tile);
  BaseTile* TakeIf(Vec2 cell, const std::function<bool(const BaseTile&)>& fits);
  void Sort(Chain chain);

  Chain list_PushTile;  // not grouped yet
};
