#include "app/ConfigCheckCommand.h"

#include <iostream>

#include "app/AppOptions.h"
#include "game/ads/RemoteConfigChecker.h"

namespace app {

int RunConfigCheck(const AppOptions& options) { return game::RunConfigCheck(options.configCheckFile, std::cout); }

}  // namespace app
