// The game mode: everything that the player does in a game passes through it. It owns the board engine, the input
// component, the two skill slots and the route of the present touch, and relays what the rules count to the HUD.
//
// The in-game scene calls Init(), PrePlayStart() and PlayStart() in that order, and GameEnd() when the game is over.
// This base holds the defaults; the mode that is played is RoundGameMode.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/direction.h"
#include "core/types/pos.h"
#include "data/enums.h"
#include "engine/scene/node.h"

class AIEnemy;
class BaseDol;
class BaseInputController;
class BaseSkill;
class Camera;
class ClientUser;
class Sprite;
class UIIngame_Panel_ModeInfo;
class UIIngame_Panel_UseInfo;

class BaseGameMode : public Component {
 public:
  static constexpr int kSelectSlot = 0;
  static constexpr int kRandomSlot = 1;
  static constexpr int kSkillSlots = 2;

  // Values of i_SetSkillSlotIndex beside the two slots themselves.
  static constexpr int kNoSlot = -1;
  static constexpr int kBothSlots = 2;

  // Lifecycle

  virtual void Init(Camera* PeekingCamera);
  virtual void Release();
  virtual void PrePlayStart();
  virtual void PlayStart();
  virtual void GameEnd();
  // For a game that is left while it runs: no input, and no pass, cascade or clock goes on while the cover fades in,
  // where it would save the abandoned game again, end it as if it had been played out, or read the set-up of the next
  // round.
  void StopPlay();
  virtual void GameEndAddPlay() {}  // the continue
  virtual void Reset();
  virtual void ObjectRecycle();

  // Input

  virtual void SetInputController(Camera* PeekingCamera);
  void SetInputUpdate(bool IsUpdate);
  virtual bool IsInputUpdate() const;

  // Passes and counters

  virtual Routine Check_Play();
  Routine Coroutine_CheckPlay();  // a pass every beat, until the game ends
  virtual Routine Coroutine_PlayerChange();
  virtual Routine Coroutine_UnableDrawPenalty();

  // Adds to the counter: pass a negative number to use turns up.
  virtual void UpdateModeCount(int DecreaseCount) { i_ModeCount += DecreaseCount; }
  int i_CurRoundCount() const;

  // Touches. By default a stroke is placed as soon as it matches the first block of the queue.

  virtual void BeginTouch(Node* HitObject);
  virtual void MoveTouch(Node* HitObject);
  virtual void EndTouch() { ResetDraw(false); }
  virtual void Tapping() {}

  // The route

  virtual bool AddDrawPos(Vec2 pos);
  virtual bool TestDrawPos(Vec2 pos) const;
  virtual void SetHilightTile(Vec2 pos);
  virtual void ResetHilightTile(Vec2 pos);
  virtual void RemoveOneDraw();
  virtual void ResetDraw(bool ok);

  // The tray

  virtual void SetInstantBlock(int /*iIndex*/, std::string_view /*strBlock*/, E_Direction /*dir*/) {}
  virtual void UpdateNextBlock(int /*iIndex*/, E_Direction /*dir*/) {}
  virtual void FullFillNextBlock(Action /*CallBack*/) {}
  virtual void ChangeCurrentBlock() { UpdateNextBlock(0, E_Direction::Max); }
  virtual void NextStageChangeBlocks() {}

  // What the rules report

  virtual void SetTilePaint(int x, int y, E_PaintType ePaint);
  virtual void UpdateMissionCount(int AddCount);
  virtual void UpdatePlayScore(bool UpdateBest, int AddScore);
  virtual void UpdateGameLevel(int gameLevel);
  virtual void UpdateLevelPoint(int levelPoint, int fullPoint);

  // Skill slots

  void SetSkillItemInfo();
  bool isAutoSkill(int idx) const;
  bool isSemiAutoSkill(int idx) const;
  bool IsAnySkillUsing() const { return IsSkillUsing[kSelectSlot] || IsSkillUsing[kRandomSlot]; }

  // Turns the slot's skill on, or off again.
  void SetSkillItemActive(int iSlotIndex);
  void FireSkill(int iSlotIndex);
  void SkillApplyEnd(int SlotIndex);
  void DeActiveSkill();

  // Skill gauges. Each answers false when no gauge could take the points.

  // Offers a cleared stone to the gauges. If one takes it, `obj` runs once, when the stone has arrived.
  bool AddSkillGage(BaseDol* Dol, Action obj);
  bool AddSkillGage(int Index, BaseDol* Dol, Action obj);
  bool AddSkillItemPoint(int iSlotIndex, int AddPoint);
  bool SetSkillItemPoint(int iSlotIndex, int Point);

  // Empties the gauge and lets it climb to the share that the skill-charge buff grants.
  Routine Coroutine_SkillGaugeBuff(int Index);

  Handle<ClientUser> UserMe;
  Handle<AIEnemy> AiEnemy;  // only in the explore mode
  int i_ModeCount = 0;      // turns or rounds left
  int i_ModeMaxCount = 0;
  int i_continueCount = 0;
  Handle<BaseInputController> InputCtrl;
  std::vector<std::string> Array_SyncTarget;  // nothing sets or reads it
  std::array<Handle<BaseSkill>, kSkillSlots> UseSkill;
  std::array<bool, kSkillSlots> IsSkillUsing{};  // used, and not yet applied or cancelled
  std::array<int, kSkillSlots> i_CurSkillPoint{};
  int i_SetSkillSlotIndex = kNoSlot;  // which slots hold a skill
  Handle<UIIngame_Panel_ModeInfo> UIModeInfo;
  Handle<UIIngame_Panel_UseInfo> UIUseInfo;
  RoutineHandle co_CheckPlay;  // ask IsRunning()
  int i_DrawIdx = 0;           // cells in the route
  std::vector<Vec2> drawRoute;

 protected:
  BaseGameMode();

  // Makes the component the mode's input.
  void AdoptInput(BaseInputController& input, Camera* camera);

  std::span<const Vec2> Route() const { return std::span(drawRoute).first(i_DrawIdx); }
  static std::vector<POS> ToCells(std::span<const Vec2> route) { return {route.begin(), route.end()}; }
  bool AppendToRoute(Vec2 pos);
  bool IsAnyCellTaken(std::span<const Vec2> cells) const;

  // The cell of a touched tile that holds no stone, or VT2::Null. With `wiggle`, a stone there wiggles.
  Vec2 FreeCellOf(Node* touched, bool wiggle);

  // Climbs from 0 to `target` in a second.
  Routine ClimbGauge(int slot, float target);

 private:
  void DrawSingle(const std::string& dol, Vec2 cell);
  void DrawGroup(const std::string& dol, int DrawIndex, std::span<const Vec2> DrawRoute);
  bool DrawLooseStone(const std::string& dol, POS cell);
  void UseUpFirstBlock();

  void MakeSkill(int slot);
  bool ChargeGauge(int slot, const BaseDol& dol);
  void BringToGauge(int slot, Sprite& flyer, Action arrived);
  void ShareWithRandomSlot(BaseDol& dol);
  void BackUpGauge(int slot) const;
};
