// The daily special shop.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Table {
struct ShopInfo;
}

class MyShop {
 public:
  static constexpr int kOfferCount = 2;

  struct DailyInfo {
    std::string s_EndTime;
    int i_Num = 0;
    std::array<int, kOfferCount> i_ShopId{};
    std::array<bool, kOfferCount> b_Buy{};
    std::string s_AdViewTime;  // the end of the advert's cool-down, if any
    std::array<const Table::ShopInfo*, kOfferCount> TableInfo{};
  };

  static void Init() { LoadSpecialShop(); }

  // A stored shop that is over, or not in its form, is erased.
  static void LoadSpecialShop();
  static void SaveSpecialShop();
  static void BoughtSpecialItem(int shop_id);

  // Whether the promotion or the daily shop is over.
  static bool IsUpdate();

  static inline std::vector<int> list_Promotion;
  static inline std::vector<int> list_RandBox;
  static inline std::vector<int> list_CoinPack;
  static inline std::vector<int> list_RubyPack;
  static inline std::string s_PromotionEndTime;
  static inline bool b_ReceiveList = false;
  static std::optional<DailyInfo> c_DailyShop;
};
