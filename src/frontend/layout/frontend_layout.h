// What the title, the tutorial overlay, the lobby and their popups look like.
#pragma once

// Registers all that follows.
void RegisterFrontend();

void RegisterTitle();  // with the loading cover, and the scene "Login"
void RegisterTutorial();
void RegisterLobby();
void RegisterAccountPopups();
void RegisterMessagePopups();
void RegisterBuyPopups();
