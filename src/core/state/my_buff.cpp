/*
 * Adds up the bonuses of the account level and of the owned buff entries, and keeps the totals in
 * static members. The two sources are gathered separately and ApplyBuff() joins them, so it has to
 * run last. The collection is read as it stands, so its entries must be loaded before.
 */
#include "core/state/my_buff.h"

#include <optional>

#include "core/state/my_collection.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/records/meta.h"

namespace {

// Adds a "buff:value" pair.
void AddBuff(MyBuff::AccountBuffInfo& buffs, std::string_view pair) {
  // A text that is not exactly two pieces is ignored, and so is a kind not handled below.
  const std::vector<std::string> pieces = Helper::GetArrayString(pair, ':');
  if (pieces.size() != 2) return;
  const auto kind = Helper::GetEnumType<E_AccountBuff>(pieces[0]);
  if (kind == E_AccountBuff::time) buffs.i_PlayTime += Helper::GetIntByString(pieces[1]);
  if (kind == E_AccountBuff::charge) buffs.f_SkillCharge += Helper::GetFloatByString(pieces[1]);
  if (kind == E_AccountBuff::respawn) buffs.f_BlockRespawnTime += Helper::GetFloatByString(pieces[1]);
}

std::optional<float> OwnedValue(E_AccountBuff kind) {
  const MyCollection::Collection* entry = MyCollection::GetInfoByBuff(kind);
  // Locked (-1) and unowned (0) entries give no value.
  if (!entry || !entry->TableBuffInfo || entry->i_Level < 1) return std::nullopt;
  return entry->TableBuffInfo->GetLevelValue(entry->i_Level);
}

}  // namespace

void MyBuff::Init() {
  CheckLevelBuff();
  CheckCollectBuff();
  ApplyBuff();
}

void MyBuff::CheckLevelBuff() {
  // AddBuff() accumulates, so without this reset a second run would count the levels twice.
  LevelBuffInfo.Init();
  const std::vector<std::string>& by_level = GameValue::GetLevelBuff();
  // Level 3 takes the first three entries of the list, and a level beyond its end takes them all.
  const int levels = std::min<int>(MyPlayerPrefs::Level(), by_level.size());
  for (int i = 0; i < levels; ++i) {
    for (const std::string& pair : Helper::GetArrayString(by_level[i], '^')) AddBuff(LevelBuffInfo, pair);
  }
}

void MyBuff::CheckCollectBuff() {
  // The value replaces the old one instead of adding to it, and the cast drops the fraction: 5.9
  // becomes 5.
  if (const auto value = OwnedValue(E_AccountBuff::time)) CollectBuffInfo.i_PlayTime = static_cast<int>(*value);
  if (const auto value = OwnedValue(E_AccountBuff::charge)) CollectBuffInfo.f_SkillCharge = *value;
  if (const auto value = OwnedValue(E_AccountBuff::respawn)) CollectBuffInfo.f_BlockRespawnTime = *value;
  if (const auto value = OwnedValue(E_AccountBuff::lineclear)) i_LineClearScore = static_cast<int>(*value);
}

void MyBuff::ApplyBuff() {
  i_ApplyPlayTime = LevelBuffInfo.i_PlayTime + CollectBuffInfo.i_PlayTime;
  f_ApplySkillCharge = LevelBuffInfo.f_SkillCharge + CollectBuffInfo.f_SkillCharge;
  // This buff shortens the time, so both parts are subtracted.
  f_ApplyBlockRespawnTime =
      GameValue::BlockRespawnTime - LevelBuffInfo.f_BlockRespawnTime - CollectBuffInfo.f_BlockRespawnTime;
}
