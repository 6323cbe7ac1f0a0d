// What the program knows of itself and of the device that it runs on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class PlatformKind { Desktop, Android, IOS };
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

class Application {
 public:
  // The device

  static std::string_view Version();  // "1.2.3"
  static PlatformKind Platform();

  // 32 hexadecimal digits that stay the same for one application on one device and say nothing else about it.
  static std::string DeviceId(std::string_view application);

  // The user's first language as its ISO 639 code in lower case ("en", "ko", "zh", "id"); "en" when none is set.
  static std::string SystemLanguage();

  static NetworkReachability Reachability();

  // Makes Reachability() report this, whatever the device's connections are.
  static void OverrideReachability(std::optional<NetworkReachability> reachability);

  // Folders, without a closing slash

  // The built content: "data" beside the executable.
  static const std::string& ContentFolder();

  // Empty until start-up sets it.
  static const std::string& WritableFolder();
  static void SetWritableFolder(std::string folder);

  // Where the platform keeps a user's data for the named application; empty when it cannot tell.
  static std::string DefaultWritableFolder(std::string_view application);

  // Frame pacing

  static int TargetFrameRate();
  static void SetTargetFrameRate(int frames_per_second);
  static bool VSync();
  static void SetVSync(bool on);

  // When off, as it is at first, no frames run while the application has no focus.
  static bool RunInBackground();
  static void SetRunInBackground(bool on);

  // Asks the main loop to end after this frame.
  static void Quit();
  static bool IsQuitting();

  // The desktop

  // Opens a web or store address outside the game. Other kinds of address are refused with a warning.
  static void OpenUrl(const std::string& address);

  // The window supplies the opener; without one an address is only logged.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
};
