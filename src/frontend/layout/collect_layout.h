// The lobby's collection page, for the lobby's layout.
#pragma once

class LobbyScene;
class Node;

void AddCollectPage(Node& carousel, LobbyScene& scene);
