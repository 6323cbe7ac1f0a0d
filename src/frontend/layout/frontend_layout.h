// What the title, the tutorial overlay, the lobby and their popups look like.
#pragma once

class Node;

// Registers all that follows.
void RegisterFrontend();

void RegisterTitle();  // with the loading cover, and the scene "Login"
void RegisterTutorial();
void RegisterLobby();
void RegisterAccountPopups();
void RegisterMessagePopups();
void RegisterBuyPopups();
void RegisterStageSelectPopups();
void RegisterRoundNotices();

// The server account's mode entries, on the home page.
void AddModeEntries(Node& home);

// The developer's stage picker: its switch in the developer's row, its panel over the lobby.
void AddStagePicker(Node& developer_row, Node& lobby_root);
