/*
 * Adds the loopback address as ranking.host to its own copy of the options, unless that setting is
 * already named.
 */
#include "driver/own_host.h"

#include <algorithm>

#include "engine/platform/loopback.h"

Options OnOwnRankingHost(Options options) {
  const bool named =
      std::ranges::any_of(options.settings, [](const auto& setting) { return setting.first == "ranking.host"; });
  if (!named) options.settings.emplace_back("ranking.host", OwnLoopbackAddress());
  return options;
}
