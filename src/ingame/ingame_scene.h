// The controller of the in-game scene, and the owner of everything that a round needs beside its rules.
//
// The scene loader calls the load hook and then the previous-scene hook; play starts after any notice, guide or advert.
// The first request to end a game wins, and the game ends only once the board has settled.
#pragma once

#include <string_view>
#include <vector>

#include "core/hooks.h"
#include "core/mono_singleton.h"
#include "core/types/game_result.h"
#include "core/types/vectors.h"
#include "ingame/trail_point.h"

class BaseGameMode;
class BaseSkill;
class Camera;
class ClientUser;
class DrawBoard;
class Lifter;
class Panel_Ingame_Effect;
class PlayerBoard;
class Sprite;
class Template;
class TrailAnimMaker;
class Tween;
class UIDrawSpriteFx;
class UIIngame_Panel_ModeInfo;
class UIIngame_Panel_UseInfo;
namespace Table {
struct StageInfo;
}

class IngameScene final : public MonoSingleton<IngameScene>, public IngameHooks {
 public:
  // The running round's controller and stage record; null when the round could not be set up.
  static BaseGameMode* GameMode();
  static const Table::StageInfo* CurStageInfo() { return cur_stage_info_; }

  UIIngame_Panel_UseInfo* UIUseInfo() const { return panel_UseInfo; }
  // The panel of the round's mode, or null.
  UIIngame_Panel_ModeInfo* UIModeInfo() const;

  bool adsReward() const { return ads_reward_; }  // the start advert was watched to the end
  bool IsStarted() const { return started_; }
  bool IsPause() const { return paused_; }
  bool IsGameEnd() const { return game_end_; }
  E_GameResult GameResult() const { return game_result_; }
  void SetGameResult(E_GameResult result) { game_result_ = result; }
  bool IsIngameTimeUpdate() const { return EnableUpdate && !paused_ && !game_end_; }

  // Set-up and start

  Routine Coroutine_LoadDynamicResource() override;
  Routine Coroutine_PreviousScene() override;
  Routine Coroutine_PlayStart() override;
  void SetActiveUICamera(bool active) override;
  void SetUserBoardInfo(ClientUser* user);
  // Paces the advert before an endless game. True when one was asked for: its end starts play.
  bool CheckStartAds();
  void SetStage(int stage_id) override;
  void SetNextStage();
  void PlayCloud();

  // Pause, end and retry

  void SetPause(bool pause, bool show);
  void OnClicked_Pause();
  void GameEnd(E_GameResult result);
  Routine Coroutine_GameEndDelay(E_GameResult result);
  void GameEndAddPlay();
  void Retry();
  void CheckIngameTime();
  void CheckIngameModeRemains();

  // The carried block

  void PrepareLifter(Node* hit, int slot);
  void ArrangeLifter(int slot);
  void CalcLifterPos(Vec3 touch);
  // Lets go: hands the covered cells to the game mode's route, and says whether it took them all.
  bool IsLifterDrawCheck();
  void ResetLifter();
  float f_ApproachingTime() const { return approaching_since_; }

  // The stroke minimap. A single stroke ends as soon as it begins.
  void BeginDraw(Vec2 cell, bool single);
  void MoveDraw(Vec2 cell);
  void EndDraw(bool ok);
  // Shows the minimap's holder while the player wants it.
  void SetBlockDrawView();

  // Effects

  Vec3 GetWorldToViewportPoint(Vec3 position) const;
  void ItemSkillApplying(BaseSkill* skill);
  void PlayTrail(Node* item, E_TrailAniTargetType target, Action arrived);
  void PlayEffectTrailUI(Node* item, E_TrailPoint goal, std::string_view effect, float rotary_life_time,
                         Action arrived);
  void PlayEffectTrailToPos(Node* item, Vec3 goal, std::string_view effect, float rotary_life_time, Action arrived);
  // Flies skill points to a slot's button, where they are added.
  void PlayEffectLineClear(int slot, int points);
  // A beam between two places in the world. Without one, `arrived` runs at once and the answer is null.
  UIDrawSpriteFx* PlayEffectGoodPlasma(Vec3 start, Vec3 end, Action arrived);
  UIDrawSpriteFx* PlayEffectBadPlasma(Vec3 start, Vec3 end, Action arrived);
  void PlayRadialBlur(Vec3 center, float PlayTime, float strength, float width);
  void SetActiveGrayscale(bool active);
  void SetGrayscale(float amount);
  void SetActiveMotionBlur(bool active);

  void Release() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override { Release(); }

  Handle<PlayerBoard> Board;
  Handle<Camera> SceneUICamera;
  Handle<UIIngame_Panel_ModeInfo> panel_ModeTutorial, panel_ModeScore, panel_ModeCollect, panel_ModeExplore,
      panel_ModeCoin, panel_ModeStage, panel_ModeInfinite;
  Handle<UIIngame_Panel_UseInfo> panel_UseInfo;
  Handle<Panel_Ingame_Effect> panel_Effect;
  Handle<Node> obj_ScoreBg, obj_CollectBg, obj_StageBg, tex_ExploreBg;
  std::vector<Handle<Node>> tex_Cloud;
  const Template* sprite_Star = nullptr;
  Handle<Sprite> fingerPointer;
  Handle<Lifter> lifter;
  Handle<TrailAnimMaker> thisTrailer;
  Handle<::DrawBoard> DrawBoard;
  Handle<Node> obj_Minimap, obj_DrawFailed;
  bool EnableUpdate = false;  // play has been started at least once

 private:
  void LoadRound();
  void AddImageEffects();
  void StartAfterGuide();
  void CallBackShowEnd(bool watched);
  Routine Coroutine_AdsEnd(bool watched);
  void PlayStart();
  void ScatterStars();

  void EndEndlessGame();
  void CorrectResult();
  Routine Coroutine_ReportRound();
  void RunOut();

  bool IsLifterMoveDue();
  void ApproachTouch(Vec3 touch);
  // Offers the cell under each carried stone in turn; empty unless all were there and accepted.
  std::vector<Vec2> OfferLiftCells(const std::function<bool(Vec2)>& accept) const;
  void ClearHilight();

  static inline const Table::StageInfo* cur_stage_info_ = nullptr;

  bool ads_reward_ = false;
  bool started_ = false;
  bool paused_ = false;
  bool game_end_ = false;
  E_GameResult game_result_ = E_GameResult::ForceExit;
  int i_IngameOldTime = 0;

  static constexpr float initFPS = 30.0f;
  static constexpr float initRate = 0.0333f;
  static constexpr float tmApproaching = 0.15f;

  bool showFinger = false;
  float approaching_since_ = 0.0f;  // in game time; 0 while no approach runs
  Vec3 touchPivotPos, liftPivotPos;
  Vec2 prevLift0Idx = VT2::Null;
  std::vector<Vec2> idxHilight;
  Handle<Tween> ltScale;
  float deltaTime = 0.0f;  // the smoothed frame time
  float delta = 0.0f;      // time since the lifter last moved
  float rate = initRate;   // the least time between two moves
  float lastFPS = initFPS;
};
