/*
 * Keeps one play record in memory and moves it to and from a JSON string in the preferences. Init
 * loads it and turns the stored isPlaying into prevPlay, which marks a game as resumable. During
 * play the setters edit the record through GetPlayStatus, which creates a default one when none
 * exists, and SaveAllData writes the whole of it.
 */
#include "core/state/backup_manager.h"

#include <algorithm>

#include "core/state/stored_value.h"
#include "core/util/fx_json.h"
#include "engine/platform/prefs.h"

namespace {

bool IsTraySlot(int slot) { return slot >= 0 && slot < BackupManager::kTraySlots; }

// Whether a game could have left these numbers. The ids and the board's size are for the round to check.
bool IsSound(const BackupManager::PlayStatus& status) {
  // Leaves room for the sums and products that scoring makes of them in 32 bits.
  constexpr int kMaxCount = 1'000'000;
  // Both ends are included: 0 and 1,000,000 pass, -1 and 1,000,001 fail, and one failure rejects
  // the whole record.
  const auto is_count = [](int value) { return value >= 0 && value <= kMaxCount; };
  const auto is_turn = [](int direction) { return direction >= 0 && direction <= ToInt(E_Direction::Max); };
  const auto is_stone = [&](const BackupManager::DolInfo& dol) { return is_count(dol.X) && is_count(dol.Y); };
  const auto is_gimmick = [&](const BackupManager::GmkInfo& gimmick) {
    return is_count(gimmick.grpIdx) && gimmick.dir != E_Direction::Max;
  };
  // The score is 64 bits wide and has only a lower bound. gameLevel is tested twice, for at least
  // 1 here and for the upper limit in the array below.
  return status.playScore >= 0 && status.gameLevel >= 1 &&
         std::ranges::all_of(
             std::array{status.contCount, status.gameLevel, status.levelPoint, status.skillLeft, status.skillRight},
             is_count) &&
         std::ranges::all_of(status.blockDir, is_turn) && std::ranges::all_of(status.allDols, is_stone) &&
         std::ranges::all_of(status.allGimmicks, is_gimmick);
}

}  // namespace

void BackupManager::DolInfo::Fields(JsonFields& json) { json("X", X)("Y", Y)("dol", dol)("capsule", capsule); }

void BackupManager::GmkInfo::Fields(JsonFields& json) {
  json("grpIdx", grpIdx)("dir", dir)("pos", pos)("gimmick", gimmick);
}

void BackupManager::PlayStatus::Fields(JsonFields& json) {
  json("prevPlay", prevPlay)("isPlaying", isPlaying)("contCount", contCount)("playScore", playScore);
  json("gameLevel", gameLevel)("levelPoint", levelPoint)("skillLeft", skillLeft)("skillRight", skillRight);
  json("drawblock", drawblock)("blockDir", blockDir)("allDols", allDols)("allGimmicks", allGimmicks);
}

void BackupManager::Init() {
  InitService("BackupManager");
  LoadPlayData();
  PlayStatus& status = GetPlayStatus();
  // A game last saved with SaveAllData(true) becomes resumable; one saved with false, or none at
  // all, does not. The stored value of prevPlay is overwritten either way.
  status.prevPlay = status.isPlaying;
}

void BackupManager::LoadPlayData() {
  // Cleared first, so absent or rejected text leaves no record instead of the old one.
  statusData.reset();
  const std::string text = Prefs::GetString(kKey);
  if (text.empty()) return;
  std::optional<PlayStatus> status = FXJson::TryRead<PlayStatus>(text);
  if (status && IsSound(*status)) {
    statusData = std::move(status);
  } else {
    StoredValue::WarnUnreadable(kKey);
  }
}

void BackupManager::SaveAllData(bool is_playing) {
  GetPlayStatus().isPlaying = is_playing;
  Prefs::SetString(kKey, FXJson::Write(GetPlayStatus()));
}

void BackupManager::ResetPlayData() {
  // The reset also clears prevPlay, so hasPrevPlay() turns false at once.
  GetPlayStatus().resetStatus();
  SaveAllData(false);
}

// The next SaveAllData() stores the record again, since memory still has it.
void BackupManager::EraseFileOnly() { Prefs::SetString(kKey, ""); }

void BackupManager::SetLevel(int game_level, int level_point) {
  GetPlayStatus().gameLevel = game_level;
  GetPlayStatus().levelPoint = level_point;
}

void BackupManager::SetDrawBlock(int slot, std::string_view shape_name) {
  if (IsTraySlot(slot)) GetPlayStatus().drawblock[slot] = shape_name;
}

void BackupManager::SetBlockDir(int slot, E_Direction direction) {
  if (IsTraySlot(slot)) GetPlayStatus().blockDir[slot] = ToInt(direction);
}
