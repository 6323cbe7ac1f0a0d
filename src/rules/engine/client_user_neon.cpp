// Neon stages: every rail position holds a neon for good, and a cleared line switches the two at its ends.
#include <algorithm>

#include "board/pieces/base_gimmick.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "data/table_manager.h"
#include "engine/base/random.h"
#include "rules/engine/client_user.h"

namespace {

struct NeonRail {
  E_Direction side;
  float rotation;  // turns the tube towards the board
};

constexpr NeonRail kNeonRails[] = {
    {E_Direction::Left, 0}, {E_Direction::Right, 180}, {E_Direction::Up, 270}, {E_Direction::Down, 90}};

// False when the neon or the kind does not exist.
bool Switch(BaseGimmick* neon, std::string_view kind) {
  const Table::GimmickInfo* row = TableManager::Instance().GetGimmickInfo(kind);
  if (!neon || !row) return false;
  neon->SetInfo(row, nullptr, 0);
  return true;
}

}  // namespace

void ClientUser::SetNeonInfo() {
  ClearNeon();
  BoardInfo->SetActiveBg();
  const std::vector<std::string>& kinds = CurrentStageInfo->list_Gimmick;
  NeonDefault(kinds.front());
  for (const std::string& kind : std::span(kinds).subspan(1)) SetActiveNeonInfo(kind);
}

void ClientUser::NeonDefault(std::string_view kind) {
  const Table::GimmickInfo* row = TableManager::Instance().GetGimmickInfo(kind);
  if (!row) return;
  for (const auto [side, rotation] : kNeonRails) {
    for (int position = 0; position < RailLength(side); ++position) {
      if (BaseGimmick* neon = SpawnOnRail(*row, 0, side, position, rotation)) dic_Neon[side].emplace(position, neon);
    }
  }
}

void ClientUser::SetActiveNeonInfo(std::string_view kind) {
  const Table::GimmickInfo* row = TableManager::Instance().GetGimmickInfo(kind);
  if (!row) return;
  for (const E_Direction side : DrawSides(row->e_CreatePos)) {
    BaseGimmick* neon = GetNeonGimmick(side, GetRandomNeonPos(side));
    if (Switch(neon, kind)) neon->CalScore();
  }
}

int ClientUser::GetRandomNeonPos(E_Direction side) const {
  std::vector<int> positions;
  for (int position = 0; position < RailLength(side); ++position) {
    const BaseGimmick* neon = GetNeonGimmick(side, position);
    if (neon && std::ranges::count(list_InitNeon, neon) == 0) positions.push_back(position);
  }
  return positions.empty() ? -1 : positions[Random::Int(0, std::ssize(positions))];
}

BaseGimmick* ClientUser::GetNeonGimmick(E_Direction side, int position) const {
  const auto rail = dic_Neon.find(side);
  return rail != dic_Neon.end() && rail->second.contains(position) ? rail->second.at(position).Get() : nullptr;
}

void ClientUser::CheckLineClearNeon() {
  for (const int y : FullRows()) {
    TransferNeon(GetNeonGimmick(E_Direction::Left, y));
    TransferNeon(GetNeonGimmick(E_Direction::Right, y));
  }
  for (const int x : FullColumns()) {
    TransferNeon(GetNeonGimmick(E_Direction::Up, x));
    TransferNeon(GetNeonGimmick(E_Direction::Down, x));
  }
}

bool ClientUser::TransferNeon(BaseGimmick* neon) {
  if (!neon) return false;
  const Table::GimmickInfo& kind = *neon->TableInfo;
  if (!kind.c_Ability) return false;
  if (kind.c_Ability->e_Ability != E_Ability::TransferByUser) {
    // A lit or a broken lamp keeps its kind through the clear.
    PlayReport::Ability(kind.c_Ability->e_Ability);
    return false;
  }
  const std::string target = kind.c_Ability->GetTargetByUser();
  if (target == kind.s_Index || !Switch(neon, target)) return false;
  PlayReport::Ability(E_Ability::TransferByUser);
  return true;
}

void ClientUser::SetSyncNeon(E_Direction side, int position, std::string_view kind) {
  Switch(GetNeonGimmick(side, position), kind);
}

void ClientUser::ClearNeon() {
  list_InitNeon.clear();
  dic_Neon.clear();
}
