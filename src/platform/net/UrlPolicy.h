#pragma once
// Which URLs the game may talk to: https anywhere (with verified TLS), plain http only to
// this machine, so a test server or a local collector works without opening the game to
// an unencrypted man in the middle.
#include <string>
#include <string_view>

namespace platform {

class UrlPolicy {
 public:
  /// Empty when `url` may be fetched; otherwise why not, for the caller's log line.
  static std::string Refusal(std::string_view url);
  /// True for "localhost", any 127.x.x.x address and "::1".
  static bool IsLoopbackHost(std::string_view host);
};

}  // namespace platform
