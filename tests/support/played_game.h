// A fixture that starts the whole game for a player who has an account, and takes it into a round.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <random>

#include "board/table_block_container.h"
#include "core/game_manager.h"
#include "core/services/scene_loading_manager.h"
#include "driver/driver.h"
#include "driver/round_view.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/round_game_mode.h"
#include "support/frames.h"
#include "support/temp_folder.h"

class PlayedGame : public testing::Test {
 protected:
  // Up to the first touch of the endless game, new or resumed. `prefs` and `settings` are as on the command line.
  void StartEndless(Options::Assignments prefs = {}, Options::Assignments settings = {}) {
    Boot(std::move(prefs), std::move(settings));
    if (std::ranges::count(driver->Buttons(), "OnClicked_ScorePlay") > 0) driver->Tap("OnClicked_ScorePlay");
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
    driver->Wait(1);
  }

  void Boot(Options::Assignments prefs = {}, Options::Assignments settings = {}) {
    prefs.emplace_back("UserId", "1");
    prefs.emplace_back("NickName", "Tester");
    prefs.emplace_back("LobbyGuide", "1");  // the guide has been seen
    driver.emplace(Options{.data_dir = folder.Path(), .prefs = prefs, .settings = settings});
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Lobby) || IsIn(e_SceneType::Ingame); }));
    PopupScene::Instance().CloseAll(false);
    driver->Wait(3);
  }

  // The server account's login is answered on the device and leaves the player on the title, so a test goes on to
  // the lobby itself.
  void BootServerAccount(Options::Assignments prefs = {}) {
    prefs.insert(prefs.end(), {{"InfiniteGame", "0"}, {"UserId", "1"}, {"ServerUserId", "sdid"}});
    driver.emplace(Options{.data_dir = folder.Path(), .prefs = prefs});
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Title) && GameManager::Existing(); }));
    driver->Wait(2);
    ASSERT_TRUE(IsIn(e_SceneType::Title));
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Lobby); }));
    PopupScene::Instance().CloseAll(false);
  }

  static bool IsIn(e_SceneType scene) {
    const SceneLoadingManager* loader = SceneLoadingManager::Existing();
    return loader && loader->IsLoadingComplete && loader->CurrentScene == scene;
  }

  static RoundGameMode& Mode() { return static_cast<RoundGameMode&>(*IngameScene::GameMode()); }
  static ClientUser& Board() { return *Mode().UserMe; }
  static UIIngame_Panel_UseInfo& Tray() { return *Mode().UIUseInfo; }

  [[nodiscard]] static bool AwaitPopup(E_Popup kind) {
    return RunUntil([kind] { return PopupScene::Instance().IsLastActive(kind); });
  }

  // Puts that shape into every slot.
  void Deal(std::string_view shape) {
    for (int slot = 0; slot < 3; ++slot) TableBlockContainer::ChangeCurrentBlock(shape, slot, E_Direction::Down);
    TableBlockContainer::IsNextBlockPlay = false;
    driver->Wait(0.25);
  }

  static void LayStones(const std::function<bool(POS)>& where) {
    for (POS cell : Board().Cells()) {
      if (where(cell) && !Board().HasDol(cell)) Board().CreateMapDol(cell.x, cell.y, "stone_blue", true, false);
    }
  }

  // Drops blocks anywhere, until the round ends or a popup opens.
  void PlayCarelessly() {
    std::minstd_rand random;
    for (int moves = 0; driver->WaitUntilReady(); ++moves) {
      ASSERT_LT(moves, 2000);
      const int slot = random() % 3;
      const RoundView round = RoundView::Require();
      const std::optional<TrayBlock> block = round.Tray(slot);
      if (!block || block->banned) {
        driver->Step(4);
        continue;
      }

      std::vector<IVec2> corners;
      for (POS cell : Board().Cells()) {
        const IVec2 corner(cell.x, cell.y);
        const auto is_free = [&](IVec2 part) { return round.IsFree(corner + part); };
        if (std::ranges::all_of(block->cells, is_free)) corners.push_back(corner);
      }
      if (corners.empty()) {
        driver->Turn(slot);
      } else {
        driver->Place(slot, corners[random() % corners.size()]);
      }
    }
  }

  TempFolder folder;
  std::optional<Driver> driver;
};
