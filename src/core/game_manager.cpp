/*
 * Starts the services and account state in a fixed order, sets the process-wide values, and
 * releases the services at the end. It also turns a version text into a number that can be
 * compared.
 */
#include "core/game_manager.h"

#include "core/ads/ads_manager.h"
#include "core/hooks.h"
#include "core/services/guide_manager.h"
#include "core/services/object_pool_manager.h"
#include "core/services/resource_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_buff.h"
#include "core/state/my_collection.h"
#include "core/state/season_manager.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "engine/platform/application.h"

namespace {

constexpr int kFrameRate = 40;
constexpr int kFirstVersion = 10000;

}  // namespace

void GameManager::Init() {
  InitService("GameManager");
  IsAssetBundle = false;
  IsComboCheck = true;

  ResourceManager::Instance().Init();
  PlayHooks::Get().InitEffects();
  SoundManager::Instance().Init();
  ObjectPoolManager::Instance().Init();
  GuideManager::Instance().Init();
  AdsManager::Instance().Init();
  BackupManager::Instance().Init();
  SeasonManager::Instance().Init();

  MyAccount::Init();
  MyCollection::Init();
  MyBuff::Init();

  PlayHooks::Get().AttachKeyController(GetNode());

  Application::SetTargetFrameRate(kFrameRate);
  Application::SetVSync(false);
  Application::SetRunInBackground(false);

  // CellOffset multiplies by this value. Until it is set it is 0, which would put all cells of a
  // board on one point.
  TileSize = GameValue::TILE_GAP().at(0);
  IsAccountLinkReLogin = false;
}

void GameManager::Release() {
  MonoSingleton::Release();
  // The tables are released here too, although they are read before Init and not by it.
  TableManager::Instance().Release();
  ResourceManager::Instance().Release();
  PlayHooks::Get().ReleaseEffects();
  ObjectPoolManager::Instance().Release();
  SoundManager::Instance().Release();
  GuideManager::Instance().Release();
}

void GameManager::ApplicationQuit() { Application::Quit(); }

int GameManager::ClientVersionNumber(std::string_view version) {
  const std::vector<std::string> parts = Helper::GetArrayString(version, '.');
  if (parts.size() != 3) return kFirstVersion;
  int number = 0;
  for (const std::string& part : parts) {
    int value = 0;
    if (!Helper::GetIsIntByString(part, value)) return kFirstVersion;
    // Two decimal digits for each part: "1.2.3" goes 1, 102, 10203. The second and third parts
    // must stay below 100 to keep the order, since "1.0.100" would give 10100, the same as
    // "1.1.0".
    number = number * 100 + value;
  }
  return number;
}
