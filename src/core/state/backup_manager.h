// The unfinished endless game: one record in memory, written whole as JSON when the rules ask for it.
// The setters change memory only. A stored game that is not sound in every part counts as absent.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "core/types/direction.h"

class JsonFields;

class BackupManager final : public MonoSingleton<BackupManager> {
 public:
  static constexpr int kTraySlots = 3;
  static constexpr std::string_view kKey = "savedPlayString";

  struct DolInfo {
    void Fields(JsonFields& json);

    int X = 0;
    int Y = 0;
    std::string dol;
    std::string capsule;  // empty: none
  };

  struct GmkInfo {
    void Fields(JsonFields& json);

    int grpIdx = 0;
    E_Direction dir = E_Direction::Left;  // the board's side
    int pos = 0;
    std::string gimmick;
  };

  struct PlayStatus {
    void Fields(JsonFields& json);
    void resetStatus() { *this = PlayStatus(); }

    bool prevPlay = false;  // it waits to be resumed
    bool isPlaying = false;
    int contCount = 0;
    int64_t playScore = 0;
    int gameLevel = 1;
    int levelPoint = 0;
    int skillLeft = 0;
    int skillRight = 0;
    std::array<std::string, kTraySlots> drawblock;  // shape names; empty once placed
    std::array<int, kTraySlots> blockDir{};         // values of E_Direction
    std::vector<DolInfo> allDols;
    std::vector<GmkInfo> allGimmicks;
  };

  void Init() override;

  // The store

  void LoadPlayData();
  void SaveAllData(bool is_playing);

  // Resets the record and saves it as not playing.
  void ResetPlayData();

  // Leaves the record in memory as it is.
  void EraseFileOnly();

  // The record

  bool hasPrevPlay() const { return statusData && statusData->prevPlay; }
  void StartNewPlay() { GetPlayStatus().prevPlay = false; }
  PlayStatus& GetPlayStatus() { return statusData ? *statusData : statusData.emplace(PlayStatus()); }

  void IncContCount() { ++GetPlayStatus().contCount; }
  void SetScore(int64_t score) { GetPlayStatus().playScore = score; }
  void SetLevel(int game_level, int level_point);
  void SetLeftSkill(int points) { GetPlayStatus().skillLeft = points; }
  void SetRightSkill(int points) { GetPlayStatus().skillRight = points; }
  void SetSkillPoint(int slot, int points) { slot == 0 ? SetLeftSkill(points) : SetRightSkill(points); }

  // A slot outside the tray is ignored.
  void SetDrawBlock(int slot, std::string_view shape_name);
  void SetBlockDir(int slot, E_Direction direction);

  void ClearDols() { GetPlayStatus().allDols.clear(); }
  void AddDol(DolInfo dol) { GetPlayStatus().allDols.push_back(std::move(dol)); }
  void ClearGimmicks() { GetPlayStatus().allGimmicks.clear(); }
  void AddGimmick(GmkInfo gimmick) { GetPlayStatus().allGimmicks.push_back(std::move(gimmick)); }

  std::optional<PlayStatus> statusData;
};
