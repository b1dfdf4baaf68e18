// The configuration's commands: `pedalrush config check FILE` for the studio, and the
// scripted `config FILE` / `print config KEY.PATH` for QA runs.
#include "app/ConfigCheckCommand.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "game/ads/RemoteConfigChecker.h"
#include "game/ads/RemoteConfigPath.h"
#include "game/ads/RemoteValues.h"
#include "platform/remoteconfig/RemoteConfigClient.h"

namespace app {

int RunConfigCheck(const AppOptions& options) { return game::RunConfigCheck(options.configCheckFile, std::cout); }

/// config FILE (the document arrives as a fetched configuration), print config KEY.PATH.
void AddConfigCommands(ScriptRunner& runner) {
  runner.AddCommand("config", [&runner](const ScriptRunner::Args& a) {
    if (a.size() != 1) throw ScriptError("usage: config FILE");
    auto* client = runner.Session().Engine().services.Get<platform::RemoteConfigClient>();
    if (!client) throw ScriptError("this run has no remote-configuration client");
    std::ifstream in(a[0], std::ios::binary);
    if (!in) throw ScriptError("config: cannot read '" + a[0] + "'");
    std::string document{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Exactly what a server answer would do: every listener applies it, origin Remote.
    client->Complete({{"RemoteJsonValues", std::move(document)}}, platform::ConfigOrigin::Remote);
  });
  runner.AddReader("config", [](const ScriptRunner::Args& a) {
    if (a.size() != 1) throw ScriptError("usage: print config KEY.PATH");
    if (!game::RemoteValues::Instance) throw ScriptError("print config: this run has no RemoteValues");
    std::string error;
    auto value = game::RemoteConfigPath::Read(game::RemoteValues::Instance->LoadRemoteValues, a[0], error);
    if (!value) throw ScriptError("print config: " + error);
    return *value;
  });
}

}  // namespace app
