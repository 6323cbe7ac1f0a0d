#pragma once

#include "engine/platform/application.h"

// Opens the maker's page in that platform's store: the setting "store.android" or "store.ios". The desktop has none.
void OpenStorePage(PlatformKind platform);
