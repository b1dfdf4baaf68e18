#pragma once
// The browser page's connectivity check: the main-loop check with the page's online flag
// and its own address. Built for the page only.
#include <memory>

#include "platform/net/MainLoopConnectivityChecker.h"

namespace platform {

std::unique_ptr<ConnectivityChecker> MakeBrowserConnectivityChecker(ConnectivitySettings settings, HttpClient& http,
                                                                     engine::MainThreadQueue& mainThread);

}  // namespace platform
