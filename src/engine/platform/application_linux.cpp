// The part of Application that asks Linux.
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/platform/file.h"

namespace {

// Half of a SHA-256 digest; at two hexadecimal digits a byte, 16 bytes make the 32 digits of an
// id.
constexpr int kDeviceIdBytes = 16;

// While this is empty, Reachability() asks the network interfaces.
std::optional<NetworkReachability> g_reachability_override;

std::string MachineName() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    // A missing file and an empty one both lead on to the next path, and at last to the host name.
    // The text is used as read, line break included: trimming it would change the ids that
    // DeviceId() derives.
    const std::string id = File::Read(path).value_or("");
    if (!id.empty()) return id;
  }
  char host[256] = {};
  // The last byte stays zero, so the name is terminated even when it is cut to fit.
  gethostname(host, sizeof host - 1);
  return host;
}

bool LeadsOutside(const ifaddrs& interface) {
  // getifaddrs() may list an interface with a null address, so that is tested before the family is
  // read.
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) return false;
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

PlatformKind Application::Platform() { return PlatformKind::Desktop; }

std::string Application::DeviceId(std::string_view application) {
  // The machine's own id is confidential, so only a digest that is particular to the application leaves here.
  const std::string source = fmt::format("{}:{}", application, MachineName());
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest);

  std::string id;
  for (int i = 0; i < kDeviceIdBytes; ++i) id += fmt::format("{:02x}", digest[i]);
  return id;
}

NetworkReachability Application::Reachability() {
  if (g_reachability_override) return *g_reachability_override;

  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool connected = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) connected |= LeadsOutside(*each);
  freeifaddrs(interfaces);
  // Carrier data is not told apart here; ViaCarrierData comes only from an override.
  return connected ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

void Application::OverrideReachability(std::optional<NetworkReachability> reachability) {
  g_reachability_override = reachability;
}

std::string Application::DefaultWritableFolder(std::string_view application) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over as if the variable were unset. With "/data" and the application
  // "game" the result is "/data/game".
  if (data_home && data_home[0] == '/') return fmt::format("{}/{}", data_home, application);
  const char* home = std::getenv("HOME");
  return home && home[0] ? fmt::format("{}/.local/share/{}", home, application) : "";
}
