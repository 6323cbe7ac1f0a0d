// The board engine: which cell holds which stone, and all the work that is pending on the board.
//
// PlayerBoard and its pieces draw and animate; every change of the board's stones goes through here. After a placement
// or a skill, Corouine_AddMainProcess() resolves the board in timed steps until nothing more clears.
//
// x is the column from the left and y the row from the bottom. A cell outside the board reads as holding no stone.
// A place on an edge rail is written with a rail code in one coordinate and the rail position in the other.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/direction.h"
#include "core/types/pos.h"
#include "core/types/shape_type.h"
#include "data/ability_info.h"
#include "data/records/stage.h"
#include "engine/scene/component.h"
#include "rules/engine/client_dol.h"

class BaseDol;
class BaseGimmick;
class BaseTile;
class PlayerBoard;
enum class E_Object;

namespace Table {
struct DolInfo;
struct GimmickInfo;
}  // namespace Table

class ClientUser final : public Component {
 public:
  using Dols = std::vector<Handle<BaseDol>>;
  using Tiles = std::vector<Handle<BaseTile>>;
  using Gimmicks = std::vector<Handle<BaseGimmick>>;

  // Rail codes: left and right as x, top and bottom as y.
  static constexpr int kRailLeft = 100;
  static constexpr int kRailRight = 101;
  static constexpr int kRailTop = 100;
  static constexpr int kRailBottom = 101;

  // Every slide of a stone starts after this delay and takes this long.
  static constexpr float kSlideDelay = 0.2f;
  static constexpr float kSlideTime = 0.6f;

  // A source that is to throw stones onto free cells.
  struct RandGenInfo {
    int PosX = -1;
    int PosY = -1;
    AbilityInfo Ability;
    std::optional<Table::MapDolInfo> GenDolInfo;
  };

  // A source that is to take stones away.
  struct RandDelInfo {
    POS Pos;
    const Table::DolInfo* TableInfo = nullptr;
    AbilityInfo Ability;
  };

  // The gimmicks of one entry of the stage's list.
  struct GimmickGroup {
    int Index = 0;
    bool IsAbleCreate = false;  // it is empty, and is filled again at the start of the next pass
    std::string GimmickName;
    Gimmicks list_Gimmick;
  };

  // Lifetime (client_user.cpp)

  void Init();
  void IngameStart();
  void SetGameLevel(int level, int point);

  // Stops all work and empties the board.
  void Reset();

  // Returns the stones and gimmicks to their pools.
  void ObjectRecycle();
  void ContinuePlay();

  // Cells

  // All cells of the present board: rows upward, each from the left.
  std::vector<POS> Cells() const;

  ClientDol* GetRecord(int x, int y) const;
  BaseDol* GetDol(int x, int y) const;
  BaseDol* GetDol(POS pos) const { return GetDol(pos.x, pos.y); }
  bool HasDol(int x, int y) const { return GetDol(x, y) != nullptr; }
  bool HasDol(POS pos) const { return HasDol(pos.x, pos.y); }
  bool HasDol(Vec2 pos) const { return HasDol(POS(pos)); }
  bool HasDolFirm(int x, int y) const { return HasDol(x, y) && IsDolFirm(x, y); }
  E_DolState GetDolState(int x, int y) const;
  E_DolState GetDolState(POS pos) const { return GetDolState(pos.x, pos.y); }
  E_DolState GetDolState(Vec2 pos) const { return GetDolState(POS(pos)); }

  // The floor counts as firm.
  bool IsDolFirm(int x, int y) const;

  // On the board and without a stone, whatever the tile.
  bool AbleToDraw(int x, int y) const;
  bool AbleToDraw(POS pos) const { return AbleToDraw(pos.x, pos.y); }
  bool IsDrawTile(int x, int y) const;
  bool IsPushTile(int x, int y) const;
  bool IsHaveDolAbility(int x, int y, E_Ability ability) const;

  // A stone that may be pushed: the first asks that it is firm, the second that it has no capsule.
  bool HasDolPushEnable(int x, int y) const;
  bool HasDolPushEnable(POS pos) const { return HasDolPushEnable(pos.x, pos.y); }
  bool HasDolPushEnable(Vec2 pos) const { return HasDolPushEnable(POS(pos)); }
  bool CheckDolPushEnable(int x, int y) const;
  void WiggleDol(int x, int y);

  // Placing, firming and moving stones (client_user_stones.cpp)

  // The lowest ids that are not in use; entries for which none is left are 0.
  std::vector<int> GetFreeObjectIds(int count) const;

  // These answer null when the id or the cell is taken.
  BaseDol* ActivateDol(int object_id, int x, int y, int group_id, std::string_view dol_index, bool is_firm);
  BaseDol* ActivateDol(int object_id, POS pos, int group_id, std::string_view dol_index, bool is_firm) {
    return ActivateDol(object_id, pos.x, pos.y, group_id, dol_index, is_firm);
  }
  BaseDol* CreateMapDol(int x, int y, std::string_view dol_index, bool is_firm, bool with_gen_effect);

  // Lays the first `count` cells of a block. Falling stones become one group.
  void SetGroupBlockInfo(std::string_view dol_index, int count, std::span<const int> object_ids,
                         std::span<const POS> positions, bool is_firm, int group_id);

  // -1 when every slot is in use.
  int GetFreeGroupId();
  void ReleaseGroup(int index);
  bool FindUnderFirmBlocks(std::span<const POS> route, int count) const;

  bool SetCliBlockFirm(ClientDol& record, std::optional<POS> pos = std::nullopt);

  // Firms the stone with its group; with `split`, dissolves the group and firms it alone.
  void LocalBlocksFirm(int x, int y, bool split);
  void CheckBlockFirm();
  void SetDolFall(ClientDol& record);

  // The destination comes first. Only the second moves the view too.
  void MoveCliCellDown(int dx, int dy, int sx, int sy);
  void SlideCliCellDown(int dx, int dy, int sx, int sy, float delay = kSlideDelay, float play_time = kSlideTime);

  // Hands each tile's record on to the next tile, and the last to the first.
  void SwapClientCell(const Tiles& tiles);
  void SwapClientCell(POS dst, POS src);

  // The cascade (client_user_cascade.cpp)

  // Resolves the board, then checks that a block still fits. While a cascade runs, it adds one pass to that one.
  Routine Corouine_AddMainProcess();
  void AddBucket(BaseDol* dol);
  void SetCombo(bool add);

  // Lines and levels (client_user_lines.cpp)

  void CheckVHLineClear();
  bool IsBurstLine(int y) const;
  void ClearVHLines();

  // The endless game's cross bonus and level points for the lines just cleared.
  void CheckAfterLC();
  Routine Coroutine_GameLevelUp();
  int levelFullPoint() const { return 3 * gameLevel + 9; }

  // No step of the cascade calls these three, so a stage's b_MakeBomb brings no block into the queue.
  bool BurstLineInvalidCheck(int y) const;
  void CreateBombByLineClear();
  void CreateTimeDol();

  // Gravity and supply (client_user_gravity.cpp). The slides say whether a stone moved; the finds give a row or -1.

  bool SlideAllDown();
  bool SlideOneLineDown(int y_base);
  bool SlideAllUp();
  int FindSlideTarget(int x, int y, int off, bool& pipe_fall) const;
  int FindPassingDown(int x, int y, bool& pipe_fall) const;
  int FindMultiApplyItemSlidePos(int x, int y) const;
  int FindUpTarget(int x, int y, int off) const;
  bool FindDropPos(std::vector<POS>& cells, std::span<const POS> positions, int count) const;
  bool CreateSupplyDol();

  // Damage and death (client_user_damage.cpp)

  // Hits one cell. True when its stone died.
  bool ClearCliBlock(int x, int y, E_AttackType attack, int damage, std::string_view tile_effect = {});
  bool ClearCliBlock(POS pos, E_AttackType attack, int damage, std::string_view tile_effect = {}) {
    return ClearCliBlock(pos.x, pos.y, attack, damage, tile_effect);
  }

  // Takes the stone through its forms, one for each point of damage. True when it dies.
  bool IsDolClear(int damage, E_AttackType attack, int x, int y);

  // The stone that a dying one turns into, or the empty text.
  std::string GetDeathTransferObject(int x, int y) const;
  void DeleteDol(int x, int y);
  void DeleteDolNonCheckAbility(int x, int y);

  // Queues what a piece does when it dies. True when the stone is to stay until then.
  bool CheckDeathAbility(int x, int y, const AbilityInfo* ability, const Table::MapDolInfo* gen_dol = nullptr);

  // Function stones and chain damage (client_user_items.cpp)

  Routine Coroutine_ItemApply();
  Routine Coroutine_DamageBySame();
  Dols FindDamageSameDol(const BaseDol& source);
  bool IsItemApplyRemain() const { return !list_Item.empty(); }

  // Drops all pending work.
  void ClearFuntion();

  // Random generation and deletion (client_user_random.cpp)

  void CheckEnableTile();
  Routine Coroutine_RandGen();
  Routine Coroutine_RandDelete();

  // Stones that act on their own (client_user_abilities.cpp)

  bool AddLineClearCheckAbility(BaseDol* dol);
  bool DeleteLineClearCheckAbility(BaseDol* dol);
  void AddLCCheckByReserv();
  bool ApplyNLCAbility();
  bool ApplyLCAbility();

  // With `is_circle` only the view slides: a push loop moves its records itself.
  bool MoveDol(int x, int y, E_Ability ability, bool is_circle);
  bool SelfDamageByAbility(BaseDol* dol);

  // Keeps a stone that was just placed from being pushed in its first pass.
  void AddFirmDolByPush(BaseDol* dol);
  void ClearFirmDolByPush();

  // Edge gimmicks (client_user_gimmicks.cpp)

  void SetGimmickInfo();
  void CheckCreateGimmick();
  void CheckLinClearGimmick();
  void GimmickMoveEnd(BaseGimmick* gimmick);

  // The keys are those of Helper::GetGimmickScopePos().
  void DeleteGimmicksByBomb(std::span<const int> keys);
  void RemoveGimmickNoScore(BaseGimmick* gimmick);
  void DestoryAllGimmick();
  void ClearGimmick();
  void CreateGimmick(GimmickGroup& group);
  BaseGimmick* CreateGimmick();

  // The gimmicks of all groups, in order. Neons belong to no group.
  Gimmicks AllGimmicks() const;

  // A free position of that rail, or -1.
  int GetRandomCreatePos(E_Direction side) const;

  // Neon (client_user_neon.cpp)

  void SetNeonInfo();
  void NeonDefault(std::string_view kind);
  void SetActiveNeonInfo(std::string_view kind);
  int GetRandomNeonPos(E_Direction side) const;
  BaseGimmick* GetNeonGimmick(E_Direction side, int position) const;
  void CheckLineClearNeon();
  bool TransferNeon(BaseGimmick* neon);
  void SetSyncNeon(E_Direction side, int position, std::string_view kind);
  void ClearNeon();

  // Room for the tray's blocks (client_user_space.cpp)

  // Hands over to the game mode's penalty when no block fits.
  Routine Coroutine_CheckEnableDrawSpace();

  // These also set the tray's ban marks; the first now and then offers an advert.
  bool IsEnableDrawSpace();
  bool IsCheckDrawSpace(int slot);
  bool FindSpaceAllDir(E_ShapeType shape) const;
  bool FindSpaceOneDir(int slot, E_ShapeType shape) const;

  // The shape itself when it fits, or else the largest small shape that does; then the way it is to be turned.
  E_ShapeType GetCurrentEnableBlock(E_ShapeType shape);
  E_Direction GetFoundPosDir(E_ShapeType shape) const;
  void IncAdsView() { ++adsView; }

  // The saved game, the tutorial and scans (client_user_save.cpp)

  void SaveDrawBlocks();
  void SaveMapDols();
  void SaveGimmicks();
  void CheckNextTutorial();
  void CreateNewAccount();

  // Shows every piece of that kind to the mission.
  void FullScan(E_Object kind);
  void SetActiveMemory();

  // State

  Handle<PlayerBoard> BoardInfo;
  const Table::StageInfo* CurrentStageInfo = nullptr;

  std::vector<std::vector<ClientDol*>> cliMatrix;     // [x][y]; null where there is no stone
  std::vector<std::unique_ptr<ClientDol>> cliBlocks;  // by object id
  std::vector<ClientBlock> ClientBlocks;
  std::vector<int> list_ActiveObjectId;
  int i_GroupId = 0;  // the slot last handed out

  // The full rows and columns of the last line check, ascending. Only the counted entries are valid.
  int ClearHCount = 0;
  int ClearVCount = 0;
  std::vector<int> ClearHLine;
  std::vector<int> ClearVLine;
  int TotalLineClearCount = 0;  // rows only
  int ComboCount = 0;

  int gameLevel = 1;
  int levelPoint = 0;
  bool gameLevelUp = false;  // a level-up waits to be shown
  int adsView = 0;           // adverts watched since the last level-up

  bool b_LoopMainProcess = false;
  bool b_OneMoreLoop = false;
  bool IsCheckLine = false;  // a stone has arrived since push tiles and abilities last acted
  bool IsActiveMemory = false;

  std::array<E_ShapeType, 4> spareShape{E_ShapeType::V3, E_ShapeType::V3, E_ShapeType::I3, E_ShapeType::I2};
  int posFoundX = -1;
  int posFoundY = -1;

  Dols list_FirmDolbyPush;
  Dols list_LineClearCheck;
  Dols list_ReservLCCheck;
  Dols list_Item;
  Dols list_Bucket;
  std::map<int, Dols> dic_DamageBySame;  // by wave

  Tiles list_EnableTile;
  Tiles list_CurEnableTile;
  Tiles list_CurDeleteTile;
  std::vector<RandGenInfo> list_RandGenInfo;
  std::vector<RandDelInfo> list_RandDeleteInfo;

  static constexpr std::string_view s_NeonType = "Neon";
  std::vector<GimmickGroup> Array_GimmickGroup;
  bool IsExistGimmick = false;
  bool IsNeonGimmick = false;
  std::map<E_Direction, std::map<int, Handle<BaseGimmick>>> dic_Neon;
  Gimmicks list_InitNeon;  // never picked at random

  // Which rail positions are taken, and the copies on which creations and moves are planned.
  std::vector<bool> ArrayGimmick_L, ArrayGimmick_R, ArrayGimmick_U, ArrayGimmick_D;
  std::vector<bool> CopyArrayGimmick_L, CopyArrayGimmick_R, CopyArrayGimmick_U, CopyArrayGimmick_D;

 private:
  int Width() const;
  int Height() const;
  bool StandsOnBoard(const BaseDol* dol) const;
  void TakeStageOfLevel();

  Routine Coroutine_LoopMainProcess();
  Routine Coroutine_MainProcess();
  Routine Coroutine_ClearLoop();
  Routine Coroutine_Bucket();

  std::span<const int> FullRows() const { return std::span(ClearHLine).first(ClearHCount); }
  std::span<const int> FullColumns() const { return std::span(ClearVLine).first(ClearVCount); }
  bool HasFullLine() const { return ClearHCount > 0 || ClearVCount > 0; }
  bool IsLineFull(POS first, POS step, int length) const;
  void SweepLine(POS first, int length, bool vertical);
  void ScoreLine(Vec3 position, bool vertical);
  void ScoreCrossings();

  void PlaySlideEffects(int from_row);

  void ChangeDol(BaseDol& dol, std::string dol_index);
  bool TakeNextForm(BaseDol& dol);
  bool TransferDols(Dols dols, E_Ability ability);
  void ReleaseCell(int x, int y);
  void QueueItem(BaseDol* dol);
  bool ApplyItem(BaseDol& dol);
  // Takes from the queue, from its end, the stones whose function has at most one use left.
  Dols TakeSingleUseItems();
  void SpreadDamageWaves();
  void BreakWave(const Dols& wave);
  void ClearDamageWaves();

  BaseDol* CreateThrownDol(const RandGenInfo& request, POS target, bool with_gen_effect);
  void LandThrownDol(BaseDol& dol);
  bool ThrowFromRail(const RandGenInfo& request, POS target, int sorting_order);
  void ThrowFromTile(const RandGenInfo& request, POS target);
  void ShootBeam(POS source, POS target, const AbilityInfo& ability, Action on_arrival);

  static std::vector<E_Direction> DrawSides(E_GimmickCreatePos where);
  int RailLength(E_Direction side) const;
  bool IsOnRails(int position) const;
  std::vector<bool>& Rail(E_Direction side);
  std::vector<bool>& RailCopy(E_Direction side);
  void MarkRail(const BaseGimmick& gimmick, bool taken);
  BaseGimmick* SpawnOnRail(const Table::GimmickInfo& kind, int group, E_Direction side, int position, float rotation);
  BaseGimmick* AddToGroup(GimmickGroup& group, const Table::GimmickInfo& kind, E_Direction side, int position);
  void CreateInstantGimmick(GimmickGroup& group, std::string_view kind, E_Direction side, int position);
  void HitGimmicks(const std::function<bool(const BaseGimmick&)>& is_hit);
  void MoveGimmick(BaseGimmick& gimmick);
  void LeaveGroup(BaseGimmick* gimmick);

  std::optional<POS> FindSpace(E_ShapeType shape) const;
  void OfferAdvert(bool all_fit);

  Dols items_in_hand_;  // the function stones that Coroutine_ItemApply() has taken from the queue
  int beams_in_flight_ = 0;
};
