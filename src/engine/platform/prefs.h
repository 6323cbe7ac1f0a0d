// The preference store: integers and texts under text keys, kept in an SQLite file.
//
// Reads and writes go to memory. The main loop commits once a frame, so a killed process never leaves half of a
// frame's writes. Until a file is opened the store works in memory alone.
#pragma once

#include <string>
#include <string_view>

class Prefs {
 public:
  // A text that is a decimal number also reads as an integer, and an integer as its decimal text. Any other text
  // gives GetInt() the fallback, with a warning.
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Replaces what is in memory by the file's values. A damaged file is set aside, with a warning, and the store starts
  // empty. When the index that other readers share cannot be made beside it, as on a full disk, the file is opened for
  // this process alone, with a warning. Throws std::runtime_error when the file can be neither read nor made.
  static void Open(const std::string& path);

  // Writes all changes or none. A failure is logged, and the changes wait for a later commit.
  static void Commit();

  // Commits and forgets the file and its values.
  static void Close();
};
