// The saved game, the steps of the tutorial with the account that ends it, and scans of the whole board.
#include <fmt/core.h>

#include <ctime>

#include "board/base_tile.h"
#include "board/pieces/base_capsule.h"
#include "board/pieces/base_dol.h"
#include "board/pieces/base_gimmick.h"
#include "board/player_board.h"
#include "board/shapes/shape_helper.h"
#include "board/table_block_container.h"
#include "core/game_manager.h"
#include "core/net/web_net_manager.h"
#include "core/services/tutorial_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "core/util/svc_helper.h"
#include "data/game_value.h"
#include "data/records/pieces.h"
#include "engine/base/clock.h"
#include "frontend/tutorial/tutorial_scene.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr int kFirstStageCount = 15;

// The local time that many days from now, or the start of that day.
std::string LocalTimeText(int days, const char* format) {
  const std::time_t now = Clock::UtcMilliseconds() / 1000;
  std::tm time{};
  localtime_r(&now, &time);
  time.tm_mday += days;
  std::mktime(&time);
  char text[32];
  return {text, std::strftime(text, sizeof text, format, &time)};
}

// The stored form has a 12-hour clock, on which midnight reads 12. Such texts sort as their dates do.
void RenewLoginPeriod() {
  const std::string now = LocalTimeText(0, "%Y-%m-%d %H:%M:%S");
  const std::string end = MyPlayerPrefs::LoginEndTime();
  if (end.size() < now.size() || end < now) MyPlayerPrefs::SetLoginEndTime(LocalTimeText(1, "%Y-%m-%d 12:00:00"));
  GameManager::Instance().s_LoginEndTime = MyPlayerPrefs::LoginEndTime();
  GameManager::Instance().SetLoginRemainTime();
}

}  // namespace

void ClientUser::SaveDrawBlocks() {
  BackupManager& backup = BackupManager::Instance();
  for (int slot = 0; slot < GameValue::MAX_NEXT_BLOCK(); ++slot) {
    const std::string_view shape = EnumName(TableBlockContainer::GetCurrentShapeType(slot));
    backup.SetDrawBlock(slot, shape);
    E_Direction direction = E_Direction::Max;
    if (!MyPlayerPrefs::TapRotationOn()) {
      direction = ShapeHelper::Rotation2Dir(IngameScene::Instance().UIUseInfo()->RotationNextBlock(slot));
      backup.SetBlockDir(slot, direction);
    }
    GameLog::Log(fmt::format("Set Block[{}]: {}:{}", slot, shape, ToInt(direction)));
  }
}

// A capsule that is broken, or left from a pooled stone's earlier life, is hidden and so is not found.
void ClientUser::SaveMapDols() {
  BackupManager& backup = BackupManager::Instance();
  backup.ClearDols();
  for (const POS& cell : Cells()) {
    const BaseDol* dol = GetDol(cell);
    if (!dol || !dol->TableInfo) continue;
    const BaseCapsule* capsule = dol->GetNode().GetInChildren<BaseCapsule>();
    backup.AddDol({cell.x, cell.y, dol->TableInfo->s_Index, capsule ? capsule->GetCapsuleType() : ""});
  }
}

void ClientUser::SaveGimmicks() {
  BackupManager& backup = BackupManager::Instance();
  backup.ClearGimmicks();
  for (const BaseGimmick* gimmick : AllGimmicks()) {
    backup.AddGimmick({gimmick->GroupIndex, gimmick->e_GimmickPos, gimmick->CurPos, gimmick->TableInfo->s_Index});
  }
}

void ClientUser::CheckNextTutorial() {
  if (!TutorialManager::Instance().SetNextInfo()) {
    // Playing the tutorial again must not cost the player the account.
    if (MyPlayerPrefs::UserId() == 0) CreateNewAccount();
    WebNetManager::Instance().Send_RankLogin();
    IngameScene::Instance().panel_Effect->PlayMissionClear({});
    return;
  }
  CurrentStageInfo = IngameScene::CurStageInfo();
  IngameMission::IsMissionClear = false;
  IngameMission::SetMission(true);
  Reset();
  TableBlockContainer::SetInfo();
  IngameScene::GameMode()->PrePlayStart();
  IngameScene::GameMode()->PlayStart();
  TutorialScene::Instance().PlayEffect();
}

void ClientUser::CreateNewAccount() {
  MyPlayerPrefs::SetUserId(1);
  MyPlayerPrefs::SetNickName(
      fmt::format("{}{:06}", MyPlayerPrefs::Country(), Clock::UtcMilliseconds() % 100'000'000 / 100));
  MyPlayerPrefs::SetCSId(SvcHelper::makeCSID());
  MyPlayerPrefs::SetServerUserId("local");
  MyPlayerPrefs::SetAccessToken("local");

  MyAccount::SetCoin(0);
  MyAccount::SetRuby(0);
  MyAccount::SetKey(0);
  MyAccount::SetRewardPoint(0);
  MyAccount::i_CollectPlayFreeCount = 3;
  MyAccount::SetCollectPlayCost(1);
  MyAccount::i_ExploreRemainCount = 5;
  RenewLoginPeriod();

  MyPlayerPrefs::SetLevel(1);
  MyPlayerPrefs::SetExp(1);
  MyAccount::SetStageClearIndex(1);
  MyAccount::SetStageOpenIndex(kFirstStageCount);
  MyAccount::SetStageMaxIndex(kFirstStageCount);
}

void ClientUser::FullScan(E_Object kind) {
  for (const POS& cell : Cells()) {
    if (kind == E_Object::Tile) IngameMission::SetPaintTile(BoardInfo->GetBaseTile(cell));
    if (kind == E_Object::Dol && HasDol(cell)) IngameMission::SetDol(GetDol(cell));
  }
  if (kind != E_Object::Gimmick) return;
  for (const auto& [side, neons] : dic_Neon) {
    for (const auto& [position, neon] : neons) IngameMission::SetNeonGimmick(neon);
  }
}

void ClientUser::SetActiveMemory() {
  IsActiveMemory = !IsActiveMemory;
  for (const POS& cell : Cells()) {
    if (GetRecord(cell.x, cell.y)) BoardInfo->GetBaseTile(cell)->SetActiveHilight(IsActiveMemory);
  }
}
