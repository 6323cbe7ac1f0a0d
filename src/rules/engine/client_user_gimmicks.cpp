// The gimmicks on the four edge rails: their groups, hits, moves and return.
#include <algorithm>

#include "board/cache_resource.h"
#include "board/pieces/base_gimmick.h"
#include "board/player_board.h"
#include "core/state/backup_manager.h"
#include "core/util/game_log.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/base/random.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"

namespace {

using enum E_Direction;

// R_All draws from this table by index, so its length must match the bound given there.
constexpr E_Direction kSides[] = {Left, Right, Up, Down};

// By side.
constexpr std::array kRails{&ClientUser::ArrayGimmick_L, &ClientUser::ArrayGimmick_R, &ClientUser::ArrayGimmick_U,
                            &ClientUser::ArrayGimmick_D};
// Rail holds the places taken now; the copy holds the places as planned, with the goals of
// gimmicks still on their way. Both tables are indexed by the side's number, so their order must
// follow E_Direction.
constexpr std::array kRailCopies{&ClientUser::CopyArrayGimmick_L, &ClientUser::CopyArrayGimmick_R,
                                 &ClientUser::CopyArrayGimmick_U, &ClientUser::CopyArrayGimmick_D};

// On the left and right rails a position is a row, on the upper and lower ones a column.
bool IsBesideRows(E_Direction side) { return side == Left || side == Right; }

// The place of a gimmick as a bomb's scope names it.
int EdgeKey(const BaseGimmick& gimmick) {
  const E_Direction side = gimmick.e_GimmickPos;
  // Row 3 gives -103 on the left and 103 on the right; column 3 gives 203 above and -203 below.
  // The base keeps position 0 signed too, and keeps rows and columns apart while positions stay
  // below 100.
  const int key = (IsBesideRows(side) ? 100 : 200) + gimmick.CurPos;
  return side == Left || side == Down ? -key : key;
}

bool IsNeonKind(const std::string& name) {
  const Table::GimmickInfo* kind = TableManager::Instance().GetGimmickInfo(name);
  // A name missing from the table counts as not neon.
  return kind && kind->s_Type == ClientUser::s_NeonType;
}

}  // namespace

// The R_ values draw one side by chance, and the others name their sides outright. An unknown
// value gives an empty list, so no gimmick is made. The upper bound of Random::Int is excluded:
// Int(0, 4) gives 0 to 3.
std::vector<E_Direction> ClientUser::DrawSides(E_GimmickCreatePos where) {
  switch (where) {
    case E_GimmickCreatePos::R_All: return {kSides[Random::Int(0, 4)]};
    case E_GimmickCreatePos::R_LR: return {Random::Int(0, 2) == 0 ? Left : Right};
    case E_GimmickCreatePos::R_UD: return {Random::Int(0, 2) == 0 ? Up : Down};
    case E_GimmickCreatePos::L: return {Left};
    case E_GimmickCreatePos::R: return {Right};
    case E_GimmickCreatePos::U: return {Up};
    case E_GimmickCreatePos::D: return {Down};
    case E_GimmickCreatePos::LR: return {Left, Right};
    case E_GimmickCreatePos::UD: return {Up, Down};
    case E_GimmickCreatePos::All: return {Left, Right, Up, Down};
    default: return {};
  }
}

int ClientUser::RailLength(E_Direction side) const { return IsBesideRows(side) ? Height() : Width(); }

// Gimmicks move only as far as the shorter rails reach.
bool ClientUser::IsOnRails(int position) const { return position >= 0 && position < std::min(Width(), Height()); }

// The side picks a member pointer, and at() throws for a side outside the four.
std::vector<bool>& ClientUser::Rail(E_Direction side) { return this->*kRails.at(ToInt(side)); }
std::vector<bool>& ClientUser::RailCopy(E_Direction side) { return this->*kRailCopies.at(ToInt(side)); }

void ClientUser::MarkRail(const BaseGimmick& gimmick, bool taken) {
  Rail(gimmick.e_GimmickPos).at(gimmick.CurPos) = taken;
}

void ClientUser::SetGimmickInfo() {
  const std::vector<std::string>& kinds = CurrentStageInfo->list_Gimmick;
  ClearGimmick();
  IsExistGimmick = !kinds.empty();
  // One neon kind is enough to put the whole stage in neon mode; the groups below are then not
  // built here.
  IsNeonGimmick = std::ranges::any_of(kinds, IsNeonKind);
  if (!IsExistGimmick) return;

  for (const E_Direction side : kSides) {
    // Sized before anything is created, because creation reads and marks both rails.
    Rail(side).assign(IsBesideRows(side) ? GameValue::BOARD_SIZE_Y() : GameValue::BOARD_SIZE_X(), false);
    RailCopy(side) = Rail(side);
  }
  if (IsNeonGimmick) return SetNeonInfo();

  // The save belongs to the stage that is resumed, and not to those of later levels.
  const BackupManager& backup = BackupManager::Instance();
  const bool resumed = IngameData::b_InfiniteMode && backup.hasPrevPlay() && !IngameScene::Instance().IsStarted();
  for (const std::string& kind : kinds) {
    // The index is the group's place in the array. Saves are matched by it and LeaveGroup looks
    // the group up by it, so groups must not be reordered or removed singly.
    const int index = std::ssize(Array_GimmickGroup);
    // The reference is good for this round only, since the next emplace_back may move the groups.
    GimmickGroup& group = Array_GimmickGroup.emplace_back(GimmickGroup{index, false, kind, {}});
    if (!resumed) {
      CreateGimmick(group);
      continue;
    }
    for (const auto& saved : backup.statusData->allGimmicks) {
      if (saved.grpIdx == index)
        CreateInstantGimmick(group, saved.gimmick, static_cast<E_Direction>(saved.dir), saved.pos);
    }
    // If the save held nothing usable for this group, it is due for a new gimmick at the next
    // CheckCreateGimmick.
    group.IsAbleCreate = group.list_Gimmick.empty();
  }
}

// Returns null when no node can be had or the node carries no BaseGimmick, and the callers pass
// that null on.
BaseGimmick* ClientUser::CreateGimmick() {
  Node* node = CacheResource::Instance().SpawnGimmick(&BoardInfo->GetNode());
  BaseGimmick* gimmick = node ? node->Get<BaseGimmick>() : nullptr;
  if (!gimmick) return nullptr;
  gimmick->GetNode().SetLocalScale(1.0f);
  gimmick->ParentBoard = BoardInfo;
  return gimmick;
}

// Sets the gimmick up but neither marks its place nor adds it to a group; AddToGroup does both.
BaseGimmick* ClientUser::SpawnOnRail(const Table::GimmickInfo& kind, int group, E_Direction side, int position,
                                     float rotation) {
  BaseGimmick* gimmick = CreateGimmick();
  if (!gimmick) return nullptr;
  gimmick->GroupIndex = group;
  gimmick->e_GimmickPos = side;
  gimmick->CurPos = position;
  gimmick->SetInfo(&kind, BoardInfo->Rail(side), rotation);
  gimmick->CalScore();
  return gimmick;
}

BaseGimmick* ClientUser::AddToGroup(GimmickGroup& group, const Table::GimmickInfo& kind, E_Direction side,
                                    int position) {
  BaseGimmick* gimmick = SpawnOnRail(kind, group.Index, side, position, 0);
  if (!gimmick) return nullptr;
  group.list_Gimmick.push_back(gimmick);
  MarkRail(*gimmick, true);
  // The copy is marked as well, so the next random draw does not pick this place again.
  RailCopy(side).at(position) = true;
  return gimmick;
}

void ClientUser::CreateGimmick(GimmickGroup& group) {
  const Table::GimmickInfo* kind = TableManager::Instance().GetGimmickInfo(group.GimmickName);
  if (!kind) return;
  // A kind with several sides puts one gimmick on each, all in the same group: LR gives two, and a
  // replacement falls due only when both are gone.
  for (const E_Direction side : DrawSides(kind->e_CreatePos)) {
    const int position = GetRandomCreatePos(side);
    BaseGimmick* gimmick = position >= 0 ? AddToGroup(group, *kind, side, position) : nullptr;
    // Gimmicks set out before the game has started appear without the effect.
    if (gimmick && IngameScene::Instance().IsStarted()) gimmick->CreateEffect_Gen();
  }
}

void ClientUser::CreateInstantGimmick(GimmickGroup& group, std::string_view kind, E_Direction side, int position) {
  Log::Info("Recover Gimmick: " + group.GimmickName + " : " + std::string(kind));
  // The side and position come from a save, so both are checked before they are used as an index.
  // The order matters: Rail must not be asked for a side out of range, nor read at a position
  // beyond its end. A place already taken is refused too.
  if (side < Left || side > Down || position < 0 || position >= RailLength(side) || Rail(side)[position]) return;

  const Table::GimmickInfo* row = TableManager::Instance().GetGimmickInfo(kind);
  // A saved kind that is no longer in the table is replaced by the kind of its group.
  if (!row) row = TableManager::Instance().GetGimmickInfo(group.GimmickName);
  if (row) AddToGroup(group, *row, side, position);
}

// Gives a free place with equal chance for each, or -1 when the rail is full. It reads the copy
// because a gimmick moving from 2 to 4 still holds 2 in Rail, while the copy already has 4 taken.
int ClientUser::GetRandomCreatePos(E_Direction side) const {
  const std::vector<bool>& taken = this->*kRailCopies.at(ToInt(side));
  std::vector<int> free;
  for (int position = 0; position < RailLength(side); ++position) {
    // With places 0, 3 and 4 free the list has three entries, and the draw below picks index 0, 1
    // or 2.
    if (!taken.at(position)) free.push_back(position);
  }
  if (free.empty()) {
    GameLog::ErrorLog("기믹 생성 공간이 없음");
    return -1;
  }
  return free[Random::Int(0, std::ssize(free))];
}

void ClientUser::CheckCreateGimmick() {
  for (GimmickGroup& group : Array_GimmickGroup) {
    // The flag is taken down before creating, so a group is refilled once for each time it falls
    // due.
    if (std::exchange(group.IsAbleCreate, false)) CreateGimmick(group);
  }
}

// Returns a list of its own without empty handles, so callers may take gimmicks out of their
// groups while looping over it.
ClientUser::Gimmicks ClientUser::AllGimmicks() const {
  Gimmicks all;
  for (const GimmickGroup& group : Array_GimmickGroup) {
    std::ranges::copy_if(group.list_Gimmick, std::back_inserter(all), [](const BaseGimmick* alive) { return alive; });
  }
  return all;
}

// Frees its place. A group that loses its last gimmick is due for a new one.
void ClientUser::LeaveGroup(BaseGimmick* gimmick) {
  MarkRail(*gimmick, false);
  GimmickGroup& group = Array_GimmickGroup.at(gimmick->GroupIndex);
  std::erase(group.list_Gimmick, gimmick);
  // Only marks the group; the new gimmick comes with the next CheckCreateGimmick, at the start of
  // a pass.
  if (group.list_Gimmick.empty()) group.IsAbleCreate = true;
}

void ClientUser::HitGimmicks(const std::function<bool(const BaseGimmick&)>& is_hit) {
  for (BaseGimmick* gimmick : AllGimmicks()) {
    // IsDeadCheck is asked only of gimmicks that were hit, and one that survives keeps its place
    // and group.
    if (!is_hit(*gimmick) || !gimmick->IsDeadCheck()) continue;
    // The place is freed first, while the gimmick's side, position and group can still be read.
    LeaveGroup(gimmick);
    gimmick->DamageDestroy();
  }
}

void ClientUser::CheckLinClearGimmick() {
  if (IsNeonGimmick) return CheckLineClearNeon();

  // Cleared before the hits, so the flag tested in the last loop belongs to this round.
  for (BaseGimmick* gimmick : AllGimmicks()) gimmick->IsDamaged = false;
  for (const int y : FullRows()) {
    HitGimmicks([y](const BaseGimmick& gimmick) { return IsBesideRows(gimmick.e_GimmickPos) && gimmick.CurPos == y; });
  }
  for (const int x : FullColumns()) {
    HitGimmicks([x](const BaseGimmick& gimmick) { return !IsBesideRows(gimmick.e_GimmickPos) && gimmick.CurPos == x; });
  }

  // The plan starts from the places left after the hits, so those of destroyed gimmicks are open
  // to the movers.
  for (const E_Direction side : kSides) RailCopy(side) = Rail(side);
  for (BaseGimmick* gimmick : AllGimmicks()) {
    // A gimmick damaged in this round stays where it is.
    if (!gimmick->IsDamaged) MoveGimmick(*gimmick);
  }
}

void ClientUser::MoveGimmick(BaseGimmick& gimmick) {
  const int goal = gimmick.CurPos + gimmick.GetMoveDistance();
  if (goal == gimmick.CurPos) return;

  if (IsOnRails(goal)) {
    std::vector<bool>& planned = RailCopy(gimmick.e_GimmickPos);
    // Order decides who may go: with gimmicks at 2 and 3 both moving up by one, the one at 2 can
    // move only if the one at 3 was planned first and gave up its place. Otherwise it waits for a
    // later round.
    if (planned[goal]) return;
    planned[goal] = true;
    planned[gimmick.CurPos] = false;
  } else if (!gimmick.IsTrash()) {
    return;
  }
  // Rail and CurPos keep the old place until GimmickMoveEnd.
  gimmick.Move(goal);
}

void ClientUser::GimmickMoveEnd(BaseGimmick* gimmick) {
  // It may have been destroyed on its way.
  if (std::ranges::count(AllGimmicks(), gimmick, &Handle<BaseGimmick>::Get) == 0) return;

  // Trash that has left the rails goes without DamageDestroy, but its group can still fall due for
  // a new one.
  if (gimmick->IsTrash() && !IsOnRails(gimmick->GoalPos)) {
    LeaveGroup(gimmick);
    gimmick->PosOutDestroy();
    return;
  }
  // MarkRail works on CurPos, so the old place must be freed before CurPos changes and the new one
  // taken after it.
  MarkRail(*gimmick, false);
  gimmick->CurPos = gimmick->GoalPos;
  gimmick->SetParentTransform();
  MarkRail(*gimmick, true);
}

void ClientUser::DeleteGimmicksByBomb(std::span<const int> keys) {
  // The keys follow EdgeKey, so 103 hits a gimmick on the right beside row 3. A hit here can also
  // be survived, as with a line clear.
  HitGimmicks([keys](const BaseGimmick& gimmick) { return std::ranges::count(keys, EdgeKey(gimmick)) > 0; });
}

void ClientUser::RemoveGimmickNoScore(BaseGimmick* gimmick) {
  // With no groups the rails may have been emptied by ClearGimmick, and MarkRail would then throw.
  if (Array_GimmickGroup.empty()) return;
  // Unlike LeaveGroup this leaves the gimmick in its group's list, so the group does not fall due
  // for a new one.
  MarkRail(*gimmick, false);
  gimmick->PosOutDestroy();
}

void ClientUser::DestoryAllGimmick() {
  for (BaseGimmick* gimmick : AllGimmicks()) RemoveGimmickNoScore(gimmick);
  // The lists are emptied directly and IsAbleCreate is not set, so this removal brings no
  // replacements.
  for (GimmickGroup& group : Array_GimmickGroup) group.list_Gimmick.clear();
}

// Forgets groups and rails but destroys no gimmick; DestoryAllGimmick must come first if any are
// still on show, as it finds them through the groups.
void ClientUser::ClearGimmick() {
  Array_GimmickGroup.clear();
  for (const E_Direction side : kSides) {
    Rail(side).clear();
    RailCopy(side).clear();
  }
}
