// Walks the player through the tutorial: a row of the tutorial table a step, each a stage of the tutorial's stage file.
#pragma once

#include <string>

#include "core/mono_singleton.h"

namespace Table {
struct TutorialInfo;
}

class TutorialManager final : public MonoSingleton<TutorialManager> {
 public:
  void OnCreate() override;

  // Goes to the first or the next step through a change of scene. After the last step the nickname entry opens.
  void SetInfo(bool is_init);

  // Goes to the next step inside the running game; false after the last.
  bool SetNextInfo();

  // Chosen once, by the tap-rotation switch.
  static const std::string& s_StageFileName();

  const Table::TutorialInfo* CurInfo = nullptr;
  int i_CurStep = 0;  // from 1

 private:
  // Sets the round up for that step; false when there is no such step.
  bool GoToStep(int step);
};
