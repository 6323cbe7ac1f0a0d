// The board on screen: its tiles, stone factory, edge rails and frames. It builds itself from the current stage and
// answers the board engine's questions about cells; the rules of play are the engine's.
//
// Cell (x, y) is the column from the left and the row from the bottom. Outside the current size there is no tile, and
// every question about such a cell is answered with null or false.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "board/base_object.h"
#include "board/base_tile.h"
#include "board/block_info.h"
#include "board/gimmick_info.h"
#include "board/push_chains.h"
#include "board/tile_info.h"
#include "core/types/direction.h"
#include "core/types/pos.h"
#include "data/records/stage.h"

class ClientUser;
class Tween;

class PlayerBoard final : public BaseObject {
 public:
  void OnCreate() override;

  // Building

  void SetInfo(ClientUser* user);
  void SetBoardNextStage();

  // Lays tiles, map stones and rails anew, once the engine has removed all stones.
  void Reset();
  void Release() override;

  // The stage that the board is built from, or null.
  static const Table::StageInfo* Stage();

  // Parts

  TileInfo* GetTileInfo() const { return InfoTile; }
  BlockInfo* GetBlockInfo() const { return InfoBlock; }
  GimmickInfo* GimmickPos_L() const { return gimmick_L; }
  GimmickInfo* GimmickPos_R() const { return gimmick_R; }
  GimmickInfo* GimmickPos_U() const { return gimmick_U; }
  GimmickInfo* GimmickPos_D() const { return gimmick_D; }
  GimmickInfo* Rail(E_Direction side) const;
  Vec3 GetGimmickWorldPos(E_Direction side, int slot) const;

  // Cells

  BaseTile* GetBaseTile(int x, int y) const;
  BaseTile* GetBaseTile(POS cell) const { return GetBaseTile(cell.x, cell.y); }
  bool IsValidPosX(int x) const { return x >= 0 && x < CurWidth; }
  bool IsValidPosY(int y) const { return y >= 0 && y < CurHeight; }
  bool IsValidPos(int x, int y) const { return IsValidPosX(x) && IsValidPosY(y); }
  bool IsValidPos(POS cell) const { return IsValidPos(cell.x, cell.y); }
  bool IsValidPos(Vec2 cell) const { return IsValidPos(POS(cell)); }

  // The first asks the tile only; the others also want the cell to be free.
  bool IsEnableDrawTile(int x, int y) const;
  bool IsEnableDraw(int x, int y) const;
  bool IsEnableDraw(POS cell) const { return IsEnableDraw(cell.x, cell.y); }
  bool IsEnableDraw(Vec2 cell) const { return IsEnableDraw(POS(cell)); }

  bool HasDol(int x, int y) const;
  bool HasDol(POS cell) const { return HasDol(cell.x, cell.y); }
  bool HasDol(Vec2 cell) const { return HasDol(POS(cell)); }
  bool IsPushTile(POS cell) const;
  bool IsPushTile(Vec2 cell) const { return IsPushTile(POS(cell)); }

  // Damages the tile, and paints it in a paint mission. True when it broke for good.
  bool IsTileBroken(int x, int y, int damage);

  // Looks

  void SetSelected(int x, int y);
  void SetSelected(POS cell) { SetSelected(cell.x, cell.y); }
  void ResetDrawTile(int x, int y, bool ok);
  void ResetDrawTile(POS cell, bool ok) { ResetDrawTile(cell.x, cell.y, ok); }
  void SetHilight(int x, int y, bool active);
  void SetActiveBg();
  void SetActiveTimeBg(bool active);
  void SetActiveAddTimeBg();
  void Invoke_DisableAddTimeBg();
  void PlayShakeEffect(float amplitude_x, float amplitude_y, float duration, int repeat_count);

  // Push tiles

  void AddPushTile(BaseTile* tile) { Pushes.Add(tile); }
  void CheckPushTile() { Pushes.Group(); }

  // One pass of all push tiles; true when a stone moved.
  bool PushDolByTile();

  // Forgets the recall tiles and the push chains.
  void AbilityRelease();

  // Supply rows and recall tiles

  void SetSupplyDol();

  // Brings back the recall stones, then one supply row for each cleared row. True when a stone was made.
  bool CreateNextSupplyDol(int cleared_rows);
  void StartCreateRecallFixDol();

  // Hands a map stone to the recall or generator tile under it; false when there is no such tile.
  bool CheckRecallType(const Table::MapDolInfo& entry);

  void SetKeepCount(int count) { InitKeepCount = count; }
  void SetEvenToggle(int count) { b_EvenToggleCnt = count % 2 == 0; }
  void AddCurKeepCont(int count) { CurKeepCount += count; }

  // Places for map stones, which may also stand on an "Xtile"

  bool IsEnableCreateMapBlock(POS cell) const;
  bool IsEnableDrawGroup(int x, int y, int count) const;

  // A random column from which `count` cells of the row are free, or -1.
  int GetRandomUseEnablePosX(int row, int count) const;
  std::optional<POS> GetRandomUseEnableBoard() const;

  // Set by the layout
  Handle<TileInfo> InfoTile;
  Handle<BlockInfo> InfoBlock;
  Handle<GimmickInfo> gimmick_L;
  Handle<GimmickInfo> gimmick_R;
  Handle<GimmickInfo> gimmick_U;
  Handle<GimmickInfo> gimmick_D;
  Handle<Sprite> sprite_Bg;        // behind the rails of a neon stage
  Handle<Sprite> board_Bg;         // the frame
  Handle<Sprite> board_TimeBg;     // while time or moves run low
  Handle<Sprite> board_AddTimeBg;  // when time is added

  Handle<ClientUser> OwnerUser;
  int CurWidth = 0;
  int CurHeight = 0;
  float xCenterOff = 0;  // the centre, in cells
  float yCenterOff = 0;
  PushChains Pushes;

  // The gates that map and supply stones pass
  bool IsCreateToggle = false;
  bool b_EvenToggleCnt = false;
  int InitKeepCount = 0;
  int CurKeepCount = 0;
  int CurSupplyIndex = 0;

 private:
  void ForgetStage();
  void Build();
  void SetBoardBaseInfo();
  void FitFrames();
  void SetGimmick();
  void SetGBValue();
  bool CreateRecallDols();
  bool CreateSupplyRows(int count);

  Vec3 thisLocalPos;
  Vec3 vec_AddPos;
  Vec3 vec_MainmapLocalPos;  // where the board rests
  int i_OriSpriteBgWidth = 0;
  int i_OriSpriteBgHeight = 0;
  Handle<Tween> LT_ShakeX;
  Handle<Tween> LT_ShakeY;

  std::map<int, std::vector<Table::MapDolInfo>> dic_listSupplyDol;  // by row
  int MaxSupplyMapY = 0;
  bool IsSupplyTypeFirm = true;
  std::vector<Handle<BaseTile>> list_RecallTile;
};
