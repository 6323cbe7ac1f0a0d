// Shows each match's guide once, before its round, and remembers which have been shown.
#pragma once

#include <vector>

#include "core/mono_singleton.h"

class GuideManager final : public MonoSingleton<GuideManager> {
 public:
  void Init() override;

  // True when a guide popup has opened: play then starts when it closes. Otherwise the caller starts play.
  bool CheckGuide();
  void PopupClosed();

  void AddHistory(int guide_index, bool is_save);
  void LoadHistory();
  void SaveHistory() const;

  std::vector<int> list_GuideHistory;
};
