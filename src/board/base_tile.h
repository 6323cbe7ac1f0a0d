// One cell of the board. It shows a record of the tile table and carries that record's ability; it may break into its
// next tile, be painted, and remember a stone that it brings back or generates.
#pragma once

#include <optional>
#include <string_view>

#include "board/sprite_object.h"
#include "data/records/pieces.h"
#include "data/records/stage.h"

class BaseVfx;
class Button;
class PlayerBoard;
class Tween;
class TweenAlpha;

class BaseTile final : public SpriteObject {
 public:
  static constexpr Color Color_Select{0.5f, 0.4f, 0.8f, 1.0f};
  static constexpr Color Color_Max = kWhite;

  void OnCreate() override { e_Object = E_Object::Tile; }

  // Setting up

  void Init() override;
  void SetInfo(int x, int y, PlayerBoard* board);
  void SetTile(std::string_view tile_id);
  void SetMapInfo(const Table::MapTileInfo& map_tile);

  // What it is

  Vec3 WorldPos() const { return GetNode().Position(); }
  E_Ability GetTileAbility() const;
  int GetTileAbilityCount() const;
  bool IsDrawEnable() const { return TableInfo && TableInfo->b_EnableDraw; }
  bool IsSlidePossible() const { return TableInfo && (TableInfo->b_EnableDraw || TableInfo->s_Type == "Xtile"); }
  bool IsPushTile() const { return CurAbility >= E_Ability::MoveLeftNLC && CurAbility <= E_Ability::MoveRandomNLC; }
  bool IsPipeType() const {
    return TableInfo && CurAbility >= E_Ability::PipeFall && CurAbility <= E_Ability::PipeFirm;
  }
  bool IsRecallType() const { return CurAbility >= E_Ability::RecallFall && CurAbility <= E_Ability::RecallFix; }
  bool IsGeneratorType() const { return CurAbility == E_Ability::RandGen || CurAbility == E_Ability::PreRandGen; }
  bool IsEmptyTile() const { return CurAbility == E_Ability::Empty; }

  // Breaking and painting

  // Takes a hit of any strength; true when that was the end of it, false also when it became its next tile.
  bool IsBroken(int damage);
  void ForceDisappear();
  void MissionOkFinished() override { Disappear(); }
  void SetPaintType(E_PaintType paint, bool instant);

  // The remembered stone

  // Null starts over from the stone remembered before. True when the tile now holds one.
  bool SetRecalDolInfo(const Table::MapDolInfo* entry);
  bool CreateRecallDol();
  void CreateRandGen();

  // Looks

  void PlayAbilityEffect();
  void CreateEffect(std::string_view name);
  void SetSelected();
  void ResetSelected();
  void SetInvalid() { ResetSelected(); }
  void SetActiveDimm(bool active);
  void SetActiveHilight(bool active);
  void SetActiveHighLingtTweener(bool active);
  void SetActivePreviewDol(bool active);
  void WaveBlock();
  void FadeAway();
  void ComeBack();
  void OnResetSelected();

  // Taps, while a skill waits for a cell

  void SetActiveButton(bool active);
  void OnClicked_Tile();

  // Set by the layout; each may be missing
  Handle<Sprite> sprite_Bottom;
  Handle<Sprite> sprite_PaintRed;
  Handle<Sprite> sprite_PaintBlue;
  Handle<BaseVfx> eff_GenRed;
  Handle<BaseVfx> eff_GenBlue;
  Handle<Sprite> sprite_Dimm;
  Handle<Sprite> sprite_Hilight;
  Handle<Sprite> sprite_PreviewDol;
  Handle<Sprite> sprite_PreviewCapsule;

  Handle<PlayerBoard> ParentBoard;
  Vec2 IndexPos;
  const Table::TileInfo* TableInfo = nullptr;
  E_Ability CurAbility = E_Ability::Max;
  E_PaintType e_Paint = E_PaintType::None;
  bool b_Broken = false;  // can still break
  bool IsSubOrderPushTile = false;
  bool IsRandGenBan = false;

 private:
  bool HasRecord() const;
  void SetDepths();
  void Disappear();
  void PreviewNextStone();
  void Invoke_Visiable() { SetSpriteEnable(true); }
  void ShowPaint(E_PaintType paint);
  Routine Coroutine_GenPaint(E_PaintType paint);
  void TintTo(Color color, float seconds);
  Tween& ScaleTo(Vec3 scale, float seconds);

  Handle<Button> button;
  Handle<TweenAlpha> tween_HighLight;
  Handle<Tween> LT_Scale;
  RoutineHandle routine_GenPaint;
  Vec3 LocalPos;
  bool IsSelected = false;
  std::optional<Table::MapDolInfo> Table_RecallDolInfo;
  std::optional<Table::MapDolInfo> Clone_RecallDolInfo;  // the working copy
};
