/*
 * Fetches both texts on every Open() and lets SetInfo() pick one, so a call to SetInfo() before
 * that would not use the fresh texts.
 */
#include "frontend/popups/popup_not_enough_coin.h"

#include "core/util/helper.h"
#include "engine/ui/label.h"

void PopupNotEnoughCoin::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  s_NotEnoughCoin = Helper::GetLangString("UI_NotEnoughCoin");
  s_NotEnoughRuby = Helper::GetLangString("UI_NotEnoughRuby");
}

void PopupNotEnoughCoin::SetInfo(bool IsCoin) { label_Desc->SetText(IsCoin ? s_NotEnoughCoin : s_NotEnoughRuby); }
