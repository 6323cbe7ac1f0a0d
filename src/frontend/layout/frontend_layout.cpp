/*
 * Calls the front end's register functions in turn; a new group of screens needs its call added
 * here.
 */
#include "frontend/layout/frontend_layout.h"

void RegisterFrontend() {
  RegisterTitle();
  RegisterTutorial();
  RegisterLobby();
  RegisterAccountPopups();
  RegisterMessagePopups();
  RegisterStageSelectPopups();
  RegisterRoundNotices();
  RegisterBuyPopups();
}
