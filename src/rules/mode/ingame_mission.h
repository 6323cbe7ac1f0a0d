// The score of the present game and the state of its stage's mission.
//
// Pieces report themselves when they are cleared or broken, the board engine reports line clears and the game mode
// placements. A report that answers true has taken the piece and ends it; otherwise its reporter removes it as usual.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/meta.h"
#include "engine/base/action.h"
#include "engine/scene/handle.h"

class BaseDol;
class BaseGimmick;
class BaseObject;
class BaseTile;
class ClientUser;
class Widget;

class IngameMission {
 public:
  // The events of MissionCheck().
  static constexpr int kObjectCleared = 0;
  static constexpr int kLineCleared = 1;
  static constexpr int kBlockPlaced = 2;

  using Check = bool (*)(BaseObject* Obj, Widget* widget, bool IsPerformance, int ExceptionIndex);

  // The pieces on the board, by what an occupy mission tells apart. Absent under any other mission.
  template <class Key, class Piece>
  using OccupyLists = std::optional<std::map<Key, std::vector<Handle<Piece>>>>;

  // The mission

  // Loads the present stage's mission. With `IsScoreCheck`, cleared pieces add their own score.
  static void SetMission(bool IsScoreCheck);
  static void Release();
  static bool GetIsMissionType(E_MissionTargetType type) { return TableInfo && TableInfo->e_TargetType == type; }

  static bool MissionCheck(BaseObject* Obj, Widget* widget, bool IsPerformance, int ExceptionIndex);

  // Counts the piece and ends it: at once, or with `IsPreformance` after a flight to the HUD.
  static void MissionOk(BaseObject* BaseObj, Widget* widget, bool IsPreformance, int AddCount, bool IsSound);
  static void AddMissionCount(int AddCount);
  static void SetMissionResult();
  static void CheckStageClear();

  // The score

  // In the score lucky mode only what is forced counts.
  static void AddPlayScore(int AddScore, bool ForceAdd);
  static void SetPlayScore(int Score) { i_PlayScore = Score; }

  // Adds the piece's own score, and with `IsMissonOk` ends the piece.
  static bool CheckPlayScore(BaseObject* Obj, bool IsMissonOk);

  // Occupy missions

  static void SetPaintTile(BaseTile* tile);
  static void SetDol(BaseDol* dol);
  static void SetNeonGimmick(BaseGimmick* gimmick);
  static int GetPaintCount(E_PaintType paint);
  static int GetDolCount(const std::string& index);
  static int GetGimmickCount(const std::string& index);
  static BaseTile* GetRandomPaintTile(ClientUser* User, E_PaintType ePaint);

  // The collect mode

  // Takes a star, ghost, lamp or UFO that is still wanted; `EndCallBack` runs when it has reached the HUD.
  static bool CheckCollectionObject(BaseObject* Obj, Action EndCallBack);
  static int i_PlayRewardPoint();

  // The object as that kind of piece, if it is one and has its table record.
  template <class Piece>
  static Piece* AsPiece(BaseObject* object) {
    auto* piece = dynamic_cast<Piece*>(object);
    return piece && piece->TableInfo ? piece : nullptr;
  }

  static inline int i_GoalMissionCount = 0;
  static inline int64_t l_MeMissionCount = 0;
  static inline bool IsMissionClear = false;
  static inline const Table::MissionInfo* TableInfo = nullptr;
  static inline Check CheckMission = nullptr;
  static inline bool b_SinglePlay = false;
  static inline std::string s_MissionTargetType;  // the kind of stone or gimmick that an occupy mission watches
  static inline bool b_ScoreCheck = false;
  static inline int i_PlayScore = 0;
  static inline bool IsBestScore = false;  // has passed the stored best in this game
  static inline OccupyLists<E_PaintType, BaseTile> dic_PaintTile;
  static inline OccupyLists<std::string, BaseDol> dic_Dol;
  static inline OccupyLists<std::string, BaseGimmick> dic_Gimmick;
  static inline int i_StarCount = 0;
  static inline int i_GhostCount = 0;
  static inline int i_LampCount = 0;
  static inline int i_UfoCount = 0;
  static inline int i_StageModeScore = 0;  // the score goal of a numbered stage
  static inline bool b_StageScoreClear = false;

 private:
  static Check GainCheck(E_MissionTargetType target);
  static void SetOccupyMission();
};
