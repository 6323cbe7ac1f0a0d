/*
 * Keeps the daily special shop in one preference string of fields split by semicolons.
 * LoadSpecialShop parses it into c_DailyShop and has GameManager set the remaining times;
 * BoughtSpecialItem marks an offer and writes the string back through SaveSpecialShop. While
 * c_DailyShop is empty, saving and buying do nothing.
 */
#include "core/state/my_shop.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/table_manager.h"

namespace {

// Positions in the stored text. With two offers: 0 end time, 1 number, 2 and 3 shop ids, 4 and 5
// bought flags, 6 advert time, so kFieldCount is 7.
enum Field {
  kEndTime,
  kNum,
  kShopId,
  kBought = kShopId + MyShop::kOfferCount,
  kAdViewTime = kBought + MyShop::kOfferCount,
  kFieldCount
};

// Gives nothing if the field count is off or a number cannot be read, so a half-filled shop never
// gets out.
std::optional<MyShop::DailyInfo> ReadDailyShop(std::string_view text) {
  const std::vector<std::string> fields = Helper::GetArrayString(text, ';');
  if (fields.size() != kFieldCount) return std::nullopt;
  MyShop::DailyInfo shop{.s_EndTime = fields[kEndTime], .s_AdViewTime = fields[kAdViewTime]};
  if (!Helper::GetIsIntByString(fields[kNum], shop.i_Num)) return std::nullopt;
  for (int i = 0; i < MyShop::kOfferCount; ++i) {
    if (!Helper::GetIsIntByString(fields[kShopId + i], shop.i_ShopId[i])) return std::nullopt;
    shop.TableInfo[i] = TableManager::Instance().GetShopInfo(shop.i_ShopId[i]);
    // Only the exact text "True" counts as bought.
    shop.b_Buy[i] = fields[kBought + i] == "True";
  }
  return shop;
}

// An empty time means that no end is set, so it has not passed.
bool HasPassed(std::string_view time) { return !time.empty() && !Helper::GetIsRemainTime(time); }

}  // namespace

std::optional<MyShop::DailyInfo> MyShop::c_DailyShop;

void MyShop::LoadSpecialShop() {
  const std::string text = MyPlayerPrefs::SpecialShopInfo();
  if (text.empty()) return;
  std::optional<DailyInfo> shop = ReadDailyShop(text);
  if (!shop || !Helper::GetIsRemainTime(shop->s_EndTime)) {
    MyPlayerPrefs::SetSpecialShopInfo("");
    return;
  }

  c_DailyShop = std::move(shop);
  GameManager::Instance().SetSpecialShopRemainTime();
  if (Helper::GetIsRemainTime(c_DailyShop->s_AdViewTime)) {
    GameManager::Instance().SetSpecialShopAdsRemainTime();
  } else {
    // An expired cool-down is cleared in memory only; the stored text keeps it until the next
    // save.
    c_DailyShop->s_AdViewTime.clear();
  }
}

void MyShop::SaveSpecialShop() {
  if (!c_DailyShop) return;
  const DailyInfo& shop = *c_DailyShop;
  // The order must match Field, and the offers are written out one by one, so a change to
  // kOfferCount needs this format changed too.
  MyPlayerPrefs::SetSpecialShopInfo(Helper::GetAppendString("{0};{1};{2};{3};{4};{5};{6}", shop.s_EndTime, shop.i_Num,
                                                            shop.i_ShopId[0], shop.i_ShopId[1], shop.b_Buy[0],
                                                            shop.b_Buy[1], shop.s_AdViewTime));
}

void MyShop::BoughtSpecialItem(int shop_id) {
  if (!c_DailyShop) return;
  const auto offer = std::ranges::find(c_DailyShop->i_ShopId, shop_id);
  if (offer == c_DailyShop->i_ShopId.end()) return;
  // The distance from the start of i_ShopId is the offer's index, which b_Buy shares.
  c_DailyShop->b_Buy[offer - c_DailyShop->i_ShopId.begin()] = true;
  SaveSpecialShop();
}

bool MyShop::IsUpdate() { return HasPassed(s_PromotionEndTime) || (c_DailyShop && HasPassed(c_DailyShop->s_EndTime)); }
