#include "frontend/layout/frontend_layout.h"

void RegisterFrontend() {
  RegisterTitle();
  RegisterTutorial();
  RegisterLobby();
  RegisterAccountPopups();
  RegisterMessagePopups();
  RegisterBuyPopups();
}
