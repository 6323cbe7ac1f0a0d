// The kinds of scene. A scene is loaded by its kind's name; `Loding` means that a change is in progress.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(e_SceneType, None, Title, Lobby, Ingame, Popup, Cache, Tutorial, Loding, Max);
