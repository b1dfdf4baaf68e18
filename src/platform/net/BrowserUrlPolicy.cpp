// The browser's URL policy: https anywhere; plain http only to this machine or to the
// page's own origin, which stands in for loopback when the game is served from a local
// server. The browser's own URL parser reads the address, so it judges what fetch will use.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/net/UrlPolicy.h"

namespace platform {
namespace {

// 0: https; 1: http to the page's origin; 2: http elsewhere (host written to `host`);
// 3: another scheme; 4: not a URL.
EM_JS(int, ClassifyUrl, (const char* url, char* host, int hostSize), {
  let parsed;
  try {
    parsed = new URL(UTF8ToString(url));
  } catch (e) {
    return 4;
  }
  if (parsed.protocol === "https:") return 0;
  if (parsed.protocol !== "http:") return 3;
  if (typeof location !== "undefined" && parsed.origin === location.origin) return 1;
  stringToUTF8(parsed.hostname, host, hostSize);
  return 2;
});

}  // namespace

std::string UrlPolicy::Refusal(std::string_view url) {
  const std::string text(url);
  // A relative address would be resolved against the page; the game never means that.
  if (text.find("://") == std::string::npos) return "not a valid URL";
  char host[256] = {};
  switch (ClassifyUrl(text.c_str(), host, sizeof host)) {
    case 0:
    case 1:
      return {};
    case 2:
      if (IsLoopbackHost(host)) return {};
      return "plain http is allowed only to this machine or this page's origin; use https";
    case 3:
      return "only https (or http to this machine) is allowed";
    default:
      return "not a valid URL";
  }
}

}  // namespace platform
