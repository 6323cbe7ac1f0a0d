// The ranking host of a program that plays the game by itself, such as the soak, the level bot or the frame figures,
// which a player may well run while the game and its server are up.
#pragma once

#include "app/options.h"

// The options with the ranking host set to this process's own loopback address, where nothing listens, unless they
// name one: no game of such a program reaches the server of a player on this computer, nor a test's. The games of a
// process that forks them share the address that it set before.
Options OnOwnRankingHost(Options options);
