#include "app/ConfigCheckCommand.h"

#include <iostream>

#include "app/AppOptions.h"

namespace app {

int RunConfigCheck(const AppOptions& options) {
  std::cerr << "pedalrush: config check is not available in this build\n";
  return 2;
}

}  // namespace app
