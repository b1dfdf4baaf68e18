#include "app/AnalyticsReportCommand.h"

#include <filesystem>
#include <iostream>

#include "app/AppOptions.h"
#include "platform/analytics/AnalyticsCommand.h"
#include "platform/store/DefaultDataDir.h"

namespace app {

int RunAnalyticsReport(const AppOptions& options) {
  // The outbox sits beside the progress store, so the same folder rules apply.
  const std::filesystem::path dataDir =
      options.dataDir.empty() ? platform::DefaultDataDir() : std::filesystem::path(options.dataDir);
  const auto lastN = static_cast<std::size_t>(options.analyticsLast > 0 ? options.analyticsLast : 0);
  return platform::RunAnalyticsCommand(dataDir, options.analyticsBackend, lastN, std::cout, std::cerr);
}

}  // namespace app
