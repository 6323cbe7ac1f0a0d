/*
 * Does nothing on the desktop or when the platform's setting is empty; otherwise opens the address
 * found there.
 */
#include "frontend/store_page.h"

#include "engine/platform/settings.h"

void OpenStorePage(PlatformKind platform) {
  if (platform == PlatformKind::Desktop) return;
  const std::string address = Settings::Get(platform == PlatformKind::Android ? "store.android" : "store.ios");
  if (!address.empty()) Application::OpenUrl(address);
}
