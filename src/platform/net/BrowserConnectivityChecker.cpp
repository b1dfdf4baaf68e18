/*
 * Builds a main-loop checker for the page from two JavaScript helpers: one tells whether the
 * browser is online, the other gives the page's address.
 */
#include "platform/net/BrowserConnectivityChecker.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

// Only an explicit false counts as offline; a missing navigator object gives 1.
EM_JS(int, BrowserOnline, (), { return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0; });

EM_JS(char*, PageAddress, (), {
  const url = new URL(location.href);
  url.search = "";
  url.hash = "";
  return stringToNewUTF8(url.href);
});

std::string PageCheckUrl() {
  char* text = PageAddress();
  std::string url(text);
  // stringToNewUTF8 allocated the text with malloc, so it is freed here once copied.
  std::free(text);
  return url;
}

}  // namespace

std::unique_ptr<ConnectivityChecker> MakeBrowserConnectivityChecker(ConnectivitySettings settings, HttpClient& http,
                                                                     engine::MainThreadQueue& mainThread) {
  // The flag is read afresh on each call of online, the address just once, here.
  return std::make_unique<MainLoopConnectivityChecker>(std::move(settings), http, mainThread,
                                                       HostNetwork{.online = [] { return BrowserOnline() != 0; },
                                                                   .ownAddress = PageCheckUrl()});
}

}  // namespace platform
