#include "app/AnalyticsReportCommand.h"

#include <iostream>

#include "app/AppOptions.h"

namespace app {

int RunAnalyticsReport(const AppOptions& options) {
  std::cerr << "pedalrush: the analytics report is not available in this build\n";
  return 2;
}

}  // namespace app
