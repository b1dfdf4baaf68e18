#pragma once
// Opens a web or store link in the system's browser (SDL_OpenURL). Links can come from
// the remote configuration, so only plain http and https addresses and the store's own
// "market://details?id=<package>" pages are handed to the system; anything else (file:,
// javascript:, intent:, another market: link, a custom scheme that starts a program,
// control characters) is refused and logged.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class OpenUrl {
 public:
  /// `useSystem` false (headless) only records the links it would open.
  explicit OpenUrl(bool useSystem = false) : useSystem_(useSystem) {}

  /// Opens `url`; false when it was refused or the system could not open it.
  bool Open(std::string_view url);
  /// True for a well-formed http(s) URL with a host and no spaces or control characters,
  /// or a store link.
  static bool IsAllowed(std::string_view url);
  /// True for "market://details?id=" followed by a well-formed package name and nothing else.
  static bool IsStoreLink(std::string_view url);
  /// Links accepted so far, oldest first.
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  bool useSystem_;
  std::vector<std::string> opened_;
};

}  // namespace platform
