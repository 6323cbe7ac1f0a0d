/*
 * Opens a popup by the name of its kind, then fills in sample data for the classes that take it.
 * An unknown kind, an absent popup scene or a popup that does not open ends in a DriverError
 * before anything is filled in.
 */
#include "driver/sample_popups.h"

#include <fmt/core.h>

#include "core/net/error_code.h"
#include "data/records/meta.h"
#include "data/table_manager.h"
#include "driver/driver.h"
#include "engine/scene/world.h"
#include "frontend/popups/notice_popups.h"
#include "frontend/popups/popup_buy_coin.h"
#include "frontend/popups/popup_buy_confirm.h"
#include "frontend/popups/popup_buy_detail.h"
#include "frontend/popups/popup_not_enough_coin.h"
#include "frontend/popups/popup_scene.h"

namespace {

constexpr int kSampleItem = 605001;  // a stone of the collection
constexpr int kSampleCount = 3;
constexpr int kSampleShopRow = 400101;
// Of the server's codes, the one with about the longest text in most languages.
constexpr E_ErrorCode kSampleServerCode = E_ErrorCode::Http_NotFound_Protocol;

}  // namespace

void OpenSamplePopup(std::string_view kind) {
  const auto popup_kind = ParseEnum<E_Popup>(kind);
  // None and Max are names of the enum as well, so parsing alone would let them through.
  if (!popup_kind || popup_kind == E_Popup::None || popup_kind == E_Popup::Max) {
    throw DriverError(fmt::format("there is no popup kind \"{}\"", kind));
  }
  // Asked through Find, and before Instance is used, so that a call too early ends in an error
  // message.
  if (!World::Find<PopupScene>()) throw DriverError("the popups are not there yet");
  PopupBase* popup = PopupScene::Instance().Open(*popup_kind);
  if (!popup) throw DriverError(fmt::format("the popup {} has no template", kind));

  // The casts go by class, not by kind, so whichever kind opens such a class gets its data. A
  // popup of another class stays as Open left it.
  if (auto* coin = dynamic_cast<PopupBuyCoin*>(popup)) coin->SetInfo(true);
  if (auto* short_of = dynamic_cast<PopupNotEnoughCoin*>(popup)) short_of->SetInfo(true);
  if (auto* confirm = dynamic_cast<PopupBuyConfirm*>(popup)) {
    confirm->SetInfo(kSampleItem, kSampleCount, "UI_BuyItem_Confirm");
  }
  if (auto* notice = dynamic_cast<PopupNotice*>(popup)) notice->SetInfo("rank/record", ToInt(kSampleServerCode));
  if (auto* detail = dynamic_cast<PopupBuyDetail*>(popup)) {
    // Without that row in the shop table the popup stays open but unfilled.
    if (const Table::ShopInfo* row = TableManager::Instance().GetShopInfo(kSampleShopRow)) detail->SetInfo(*row);
  }
}
