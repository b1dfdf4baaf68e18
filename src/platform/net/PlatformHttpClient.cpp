// Which HTTP client the native game uses: libcurl on worker threads, or, in a build without
// threads, libcurl stepped from the frame loop as the browser page's fetch is.
#include "engine/core/MainLoopTasks.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MainLoopCurlHttpClient.h"

namespace platform {

std::unique_ptr<HttpClient> MakeHttpClient() {
  if constexpr (engine::kBuildHasThreads) {
    return MakeCurlHttpClient();
  } else {
    return std::make_unique<MainLoopCurlHttpClient>();
  }
}

}  // namespace platform
