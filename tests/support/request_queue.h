// The request queue of a test: a fresh store, a player with a nickname, and the servers at `host`.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/net/web_net_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/season_manager.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/temp_folder.h"

inline void StartRequestQueue(const TempFolder& folder, const std::string& host) {
  Prefs::Open(folder.Path("prefs.db"));
  Settings::Set("ranking.host", host);
  Scenes::Register("Lobby", [](Node&) {});
  MyPlayerPrefs::SetNickName("Mirae");
  WebNetManager::SetServerType();
  WebNetManager::Instance().Init();
  SeasonManager::Instance().Init();
}

// Frames in which real time passes too, for the servers.
inline void RunServedFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunFrames();
  }
}

// Until nothing waits or flies.
inline void SettleRequests() {
  for (int frame = 0; !WebNetManager::Instance().IsIdle(); ++frame) {
    ASSERT_LT(frame, 2000);
    RunServedFrames(1);
  }
}
