// The missions' checks. A gain mission counts what is cleared; an occupy mission counts what stands on the board.
#include "board/base_tile.h"
#include "board/pieces/base_capsule.h"
#include "board/pieces/base_dol.h"
#include "board/pieces/base_gimmick.h"
#include "board/play_report.h"
#include "data/table_manager.h"
#include "engine/base/random.h"
#include "engine/ui/sprite.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

using Mission = IngameMission;
using enum E_MissionTargetType;

// Gain

bool Check_Gain_Score(BaseObject* object, Widget* widget, bool /*performance*/, int /*event*/) {
  // The count grows by the piece's own score, not by one: a piece worth 30 moves the mission by
  // 30. MissionOk() then adds the same points to the play score if b_ScoreCheck is set. Anything
  // but a stone or gimmick is left to its reporter.
  const auto* dol = Mission::AsPiece<BaseDol>(object);
  const auto* gimmick = Mission::AsPiece<BaseGimmick>(object);
  if (!dol && !gimmick) return false;
  PlayReport::Mission(E_MissionProcess::Gain, Score);
  Mission::MissionOk(object, widget, false, dol ? dol->i_Score : gimmick->i_Score, false);
  return true;
}

// Counts the pieces of one class whose record has the mission's target in that field.
template <class Piece, auto field, E_MissionTargetType target>
bool Check_Gain_Piece(BaseObject* object, Widget* widget, bool performance, int /*event*/) {
  const auto* piece = Mission::AsPiece<Piece>(object);
  // A piece that misses the target can still earn its own score through CheckPlayScore(), which
  // then also ends it. If that scores nothing, the answer is false and the reporter removes the
  // piece.
  if (!piece || piece->TableInfo->*field != Mission::TableInfo->s_Target) return Mission::CheckPlayScore(object, true);
  PlayReport::Mission(E_MissionProcess::Gain, target);
  Mission::MissionOk(object, widget, performance, 1, true);
  return true;
}

constexpr auto Check_Gain_DolType = Check_Gain_Piece<BaseDol, &Table::PieceInfo::s_Type, DolType>;
constexpr auto Check_Gain_DolIndex = Check_Gain_Piece<BaseDol, &Table::PieceInfo::s_Index, DolIndex>;
constexpr auto Check_Gain_CapsuleType = Check_Gain_Piece<BaseCapsule, &Table::PieceInfo::s_Type, CapsuleType>;
constexpr auto Check_Gain_GimmickType = Check_Gain_Piece<BaseGimmick, &Table::PieceInfo::s_Type, GimmickType>;
constexpr auto Check_Gain_TileType = Check_Gain_Piece<BaseTile, &Table::TileInfo::s_Type, TileType>;
constexpr auto Check_Gain_TileIndex = Check_Gain_Piece<BaseTile, &Table::TileInfo::s_Index, TileIndex>;

bool Check_Gain_LineClear(BaseObject* object, Widget* /*widget*/, bool /*performance*/, int event) {
  const ClientUser& engine = *IngameScene::GameMode()->UserMe;
  // Rows and columns count alike: two rows and one column cleared together give 3. The event test
  // keeps a cleared piece, which also reports here, from adding the same lines again.
  const int lines = engine.ClearHCount + engine.ClearVCount;
  if (event == Mission::kLineCleared && lines > 0) {
    PlayReport::Mission(E_MissionProcess::Gain, LineClear);
    Mission::AddMissionCount(lines);
  }
  return Mission::CheckPlayScore(object, true);
}

bool Check_Gain_DrawCount(BaseObject* object, Widget* /*widget*/, bool /*performance*/, int event) {
  if (event == Mission::kBlockPlaced) {
    PlayReport::Mission(E_MissionProcess::Gain, DrawCount);
    Mission::AddMissionCount(1);
  }
  return Mission::CheckPlayScore(object, true);
}

// Occupy

template <class Key, class Piece>
int CountOf(const Mission::OccupyLists<Key, Piece>& lists, const Key& key) {
  return lists && lists->contains(key) ? static_cast<int>(lists->at(key).size()) : 0;
}

template <class Lists, class Piece>
void Unlist(Lists& lists, Piece* piece) {
  // Searches every list, not just the one for the present key, because the piece may have changed
  // its form or paint since it was filed.
  for (auto& [key, list] : lists) std::erase_if(list, [piece](const Piece* listed) { return listed == piece; });
}

// Files a stone or gimmick of the watched kind under its present form.
template <class Piece>
void Relist(Mission::OccupyLists<std::string, Piece>& lists, Piece* piece) {
  if (!Mission::CheckMission || !lists || !piece->TableInfo) return;
  // The watched kind stays empty when the tables do not know the mission's target. Then nothing is
  // filed and the count remains 0.
  if (Mission::s_MissionTargetType.empty() || piece->TableInfo->s_Type != Mission::s_MissionTargetType) return;

  // Removing first keeps a piece in one list at most, so filing it twice does not count it twice.
  // A stone that turns from form A into form B leaves A's list: the count rises by one if B is the
  // target and falls by one if A is.
  Unlist(*lists, piece);
  (*lists)[piece->TableInfo->s_Index].push_back(piece);
  Mission::CheckMission(piece, piece->sprite, false, Mission::kObjectCleared);
}

void SetOccupied(E_MissionTargetType target, int count) {
  PlayReport::Mission(E_MissionProcess::Occupy, target);
  // The count is replaced, not added to, and it may fall: with a goal of 5, a drop from 5 to 4
  // makes SetMissionResult() take IsMissionClear back. Hence the 0 below, as there is no increment
  // to pass on.
  Mission::l_MeMissionCount = count;
  Mission::SetMissionResult();
  IngameScene::GameMode()->UpdateMissionCount(0);
}

bool Check_Occupy_TilePaint(BaseObject* object, Widget* /*widget*/, bool /*performance*/, int /*event*/) {
  if (!Mission::AsPiece<BaseTile>(object)) return Mission::CheckPlayScore(object, true);
  SetOccupied(TilePaint, Mission::GetPaintCount(E_PaintType::Blue));
  return true;
}

template <class Piece, auto count, E_MissionTargetType target>
bool Check_Occupy_Index(BaseObject* object, Widget* /*widget*/, bool /*performance*/, int /*event*/) {
  if (!Mission::AsPiece<Piece>(object)) return Mission::CheckPlayScore(object, true);
  SetOccupied(target, count(Mission::TableInfo->s_Target));
  // False although the count was refreshed: the piece has not been taken, so its reporter goes on
  // to remove it as usual.
  return false;
}

constexpr auto Check_Occupy_DolIndex = Check_Occupy_Index<BaseDol, Mission::GetDolCount, DolIndex>;
constexpr auto Check_Occupy_GimmickIndex = Check_Occupy_Index<BaseGimmick, Mission::GetGimmickCount, GimmickIndex>;

}  // namespace

IngameMission::Check IngameMission::GainCheck(E_MissionTargetType target) {
  using enum E_MissionTargetType;
  static const std::map<E_MissionTargetType, Check> checks = {
      {Score, Check_Gain_Score},
      {DolType, Check_Gain_DolType},
      {DolIndex, Check_Gain_DolIndex},
      {CapsuleType, Check_Gain_CapsuleType},
      {GimmickType, Check_Gain_GimmickType},
      {TileType, Check_Gain_TileType},
      {TileIndex, Check_Gain_TileIndex},
      {LineClear, Check_Gain_LineClear},
      {DrawCount, Check_Gain_DrawCount},
  };
  // A target without a check yields null, and MissionCheck() then answers false to every report.
  return checks.contains(target) ? checks.at(target) : nullptr;
}

void IngameMission::SetOccupyMission() {
  ClientUser& engine = *IngameScene::GameMode()->UserMe;
  const TableManager& tables = TableManager::Instance();

  // In each branch the check and the list must exist before the scan, since SetPaintTile() and
  // Relist() return at once while either is missing.
  if (GetIsMissionType(E_MissionTargetType::TilePaint)) {
    CheckMission = Check_Occupy_TilePaint;
    dic_PaintTile.emplace();
    engine.FullScan(E_Object::Tile);
  } else if (GetIsMissionType(E_MissionTargetType::DolIndex)) {
    CheckMission = Check_Occupy_DolIndex;
    dic_Dol.emplace();
    // Relist() filters by this kind, not by the target form, so other forms of the same kind are
    // filed too, each under its own index. It has to be known before the scan as well.
    if (const auto* target = tables.GetDolInfo(TableInfo->s_Target)) s_MissionTargetType = target->s_Type;
    engine.FullScan(E_Object::Dol);
  } else if (GetIsMissionType(E_MissionTargetType::GimmickIndex)) {
    CheckMission = Check_Occupy_GimmickIndex;
    dic_Gimmick.emplace();
    if (const auto* target = tables.GetGimmickInfo(TableInfo->s_Target)) s_MissionTargetType = target->s_Type;
    engine.FullScan(E_Object::Gimmick);
  }
}

void IngameMission::SetPaintTile(BaseTile* tile) {
  if (!CheckMission || !dic_PaintTile) return;
  // Done before the test below, so that a tile which is no longer enabled for drawing drops out of
  // its colour's list.
  Unlist(*dic_PaintTile, tile);
  if (!tile->IsDrawEnable()) return;

  (*dic_PaintTile)[tile->e_Paint].push_back(tile);
  CheckMission(tile, tile->sprite, false, kObjectCleared);
}

void IngameMission::SetDol(BaseDol* dol) { Relist(dic_Dol, dol); }

void IngameMission::SetNeonGimmick(BaseGimmick* gimmick) { Relist(dic_Gimmick, gimmick); }

int IngameMission::GetPaintCount(E_PaintType paint) { return CountOf(dic_PaintTile, paint); }

int IngameMission::GetDolCount(const std::string& index) { return CountOf(dic_Dol, index); }

int IngameMission::GetGimmickCount(const std::string& index) { return CountOf(dic_Gimmick, index); }

BaseTile* IngameMission::GetRandomPaintTile(ClientUser* /*User*/, E_PaintType ePaint) {
  const int count = GetPaintCount(ePaint);
  // A positive count proves that the lists and this colour's entry exist, so neither the
  // dereference nor at() can fail.
  return count > 0 ? dic_PaintTile->at(ePaint)[Random::Int(0, count)].Get() : nullptr;
}
