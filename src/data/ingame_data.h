// The set-up of the next or current round. A matching chooses it before the change to the in-game scene; everything
// else reads it. Nothing here is stored.
#pragma once

#include <string>
#include <string_view>

#include "data/enums.h"

class IngameData {
 public:
  // The stage groups of the score, explore and collect modes; SE002 and SE001 hold the lucky stages. A group's file has
  // the member's name in lower case.
  NAMED_MEMBER_ENUM(E_StageFile, None, SC001 = 1, SC002, SC003, SC004, SC005, SC006, SC007, SC008, SC009, SC010, SC011,
                    SC012, SC013, SC014, SC015, SC016, SC017, SC018, SC019, SC020, SE002 = 99, EX001 = 101, EX002,
                    EX003, EX004, EX005, EX006, EX007, EX008, EX009, EX010, EX011, EX012, EX013, EX014, EX015, EX016,
                    EX017, EX018, EX019, EX020, EX021, EX022, EX023, EX024, EX025, EX026, EX027, EX028, EX029, EX030,
                    EX031, EX032, EX033, EX034, EX035, EX036, EX037, EX038, EX039, EX040, EX041, EX042, EX043, EX044,
                    EX045, EX046, EX047, EX048, EX049, EX050, CO001 = 201, CO002, CO003, CO004, CO005, CO006, CO007,
                    CO008, CO009, CO010, CO011, CO012, CO013, CO014, CO015, CO016, CO017, CO018, CO019, CO020,
                    SE001 = 299, Max);

  static constexpr int kCodesPerFile = 100;  // a match index or stage code is its file times this, plus the stage

  // Matchings. Those that answer false found no stage to play, and no round may be started.
  static void InfiniteTutor();
  static bool InfiniteMatching();
  static bool ScoreMatching(bool is_check_lucky);
  static bool CollectMatching(bool is_ads_view);
  static bool ExploreMatching(bool next);
  static bool StageMatching();
  // `stage_code` is an E_StageFile times 100 plus a stage id.
  static bool SelectMatching(int stage_code, bool is_score_play);

  static bool IsTutorial() { return e_RoundModeType == E_RoundModeType::Tutorial; }

  static void SetRoundModeType(E_RoundModeType type) { e_RoundModeType = type; }
  static void SetStageFileName(std::string_view name) { s_StageFileName = name; }
  static void SetStageId(int id) { i_StageId = id; }

  static inline E_RoundModeType e_TestSelectStageMode = E_RoundModeType::Tutorial;  // what the developer picker starts
  static inline E_RoundModeType e_RoundModeType = E_RoundModeType::Tutorial;
  static inline std::string s_StageFileName;
  static inline int i_StageId = 0;
  static inline E_StageFile e_MatchFile = E_StageFile::None;
  static inline int i_MatchIndex = 0;  // the key of the round's guide
  static inline bool b_ScorePlayContinue = false;
  static inline int i_ExploreCount = 0;  // the area of the explore run, from 0
  static inline bool b_CollectLuckyMode = false;
  static inline bool b_ScoreLuckyMode = false;
  static inline bool b_CollectLuckyPenalty = false;  // the next collect matching skips its lucky roll
  static inline bool b_InfiniteMode = false;
  static inline int i_StagePlayIndex = 0;  // the numbered stage, from 1 over all files
};
