// The keys of an older layout of the saved game. The unfinished game is now BackupManager's.
#pragma once

#include "core/state/stored_value.h"
#include "engine/platform/prefs.h"

class MyPlayInfo {
 public:
  STORED_VALUE(int64_t, PlayScore, 0);
  STORED_VALUE(int, GameLevel, 0);
  STORED_VALUE(int, LevelPoint, 0);
  STORED_VALUE(int, SkillLeft, 0);
  STORED_VALUE(int, SkillRight, 0);
  STORED_VALUE(std::string, DrawBlocks, "");
  STORED_VALUE(std::string, MapDols, "");
  STORED_VALUE(std::string, GimmickLeft, "");
  STORED_VALUE(std::string, GimmickRight, "");
  STORED_VALUE(std::string, GimmickUp, "");
  STORED_VALUE(std::string, GimmickDown, "");

  static void DeleteAll() { Prefs::DeleteAll(); }
  static void DeleteKey(std::string_view key) { Prefs::DeleteKey(key); }
};
