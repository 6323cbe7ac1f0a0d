/*
 * Shows either the coin or the ruby description and leads to the shop page.
 */
#include "frontend/popups/popup_buy_coin.h"

#include "core/services/sound_manager.h"
#include "engine/ui/label.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/popups/popup_scene.h"

void PopupBuyCoin::SetInfo(bool IsCoin) {
  // The parent is the description's whole group, so exactly one group is visible.
  label_BuyCoinDesc->GetNode().Parent()->SetActive(IsCoin);
  label_BuyRubyDesc->GetNode().Parent()->SetActive(!IsCoin);
}

void PopupBuyCoin::OnClicked_Ok() {
  if (!IsTop()) return;
  SoundManager::Instance().Play(E_SoundIndex::Click);
  PopupScene::Instance().CloseAll(false);
  // Outside the lobby there is no page to switch, and closing the popups is all that happens.
  if (LobbyScene* lobby = World::Find<LobbyScene>()) lobby->OnClickedLobbyMenu(E_LobbyPage::Page_Shop);
}
