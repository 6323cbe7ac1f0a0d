// The game as it is played: a tray of blocks that are dragged or drawn onto the board, a check pass after each
// placement, and a new tray when the old one is used up. The round set-up and the stored switches choose the variant:
// endless, timed, counted in rounds or counted in turns.
//
// Only one check pass runs at a time; a placement made during one reserves another.
#pragma once

#include "core/types/shape_type.h"
#include "rules/mode/base_game_mode.h"

class RDSInputController;

class RoundGameMode final : public BaseGameMode {
 public:
  // Lifecycle

  void Init(Camera* PeekingCamera) override;
  void PrePlayStart() override;
  void PlayStart() override;
  void OnUpdate() override;
  void RecoverPrevPlay();  // the unfinished endless game
  Routine Coroutine_Start();

  void SetInputController(Camera* PeekingCamera) override;
  bool IsInputUpdate() const override { return BaseGameMode::IsInputUpdate() && b_MyTurn; }

  // Passes and counters

  Routine Check_Play() override;
  Routine Coroutine_PlayerChange() override;
  Routine Coroutine_UpdateRound(int DecreaseCount);
  void UpdateModeCount(int DecreaseCount) override;

  // Touches and placement

  void BeginTouch(Node* HitObject) override;
  void MoveTouch(Node* HitObject) override;
  void EndTouch() override;
  void Tapping() override;
  void TappingRotateEnd();
  bool AddDrawPos(Vec2 pos) override;
  void ResetDraw(bool ok) override;

  // Places the selected block along the route.
  void BlockDraw();
  bool DrawSingle(Vec2 cell);
  bool DrawGroup(int DrawIndex, std::span<const Vec2> DrawRoute);

  // The tray

  void SetInstantBlock(int iIndex, std::string_view strBlock, E_Direction dir) override;
  void UpdateNextBlock(int iIndex, E_Direction dir) override;
  void FullFillNextBlock(Action CallBack) override;
  void NextStageChangeBlocks() override;

  // A new tray in which the first block fits, or with `AllEnable` every block.
  void RefillBlocks(bool AllEnable);
  void RefillAllSG();  // one-cell blocks only
  Routine Coroutine_RefillNextBlock(int iIndex);

  // No space, and the continue

  Routine Coroutine_UnableDrawPenalty() override;
  void GameEndAddPlay() override;

  // Gauges at the start of a game

  using BaseGameMode::Coroutine_SkillGaugeBuff;
  Routine Coroutine_SkillGaugeBuff();
  Routine Coroutine_GaugeFullBuff(int Index);

  bool b_MyTurn = false;
  int i_CurRemainTurn = 0;  // placements until the tray refills
  int i_SelectedBlock = -1;
  Handle<RDSInputController> RdsInput;  // null with the draw input
  bool b_ModeCountChange = false;       // set at every tray change; nothing reads it
  bool b_IngameTimeInit = false;        // nothing sets or reads it
  bool b_ReservCheckPlay = false;

 private:
  void PrepareEndlessGame();
  void RecoverSlot(int slot, const std::string& block, E_Direction dir);

  void StartCheckPass();
  RoutineHandle StartDrawSpaceCheck();
  Routine FinishTutorialStep();

  void PickUpBlock(Node* slot_node);
  void BeginStroke(Node* touched);
  void ExtendStroke(Node* touched);
  void EndStroke();
  int SlotMatchingStroke() const;
  std::string SelectedStone() const;  // empty without a selected block
  void UseUpSelectedBlock();
  void CountPlacement();

  void ShiftTray();
  void ReplaceIfUnfit(int slot);
  void ReplaceBlock(int slot, E_ShapeType shape, E_Direction dir);
  void OpenNewTray();
  void RetestBannedSlots();

  Routine WaitOutTimePenalty();
  Routine PayTurnPenalty();

  bool recovered_ = false;  // this game was restored from the backup
};
