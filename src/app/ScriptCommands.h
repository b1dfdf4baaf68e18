#pragma once
// The groups of scripted commands each subsystem contributes to the runner.

namespace app {

class ScriptRunner;

/// print store KEY, set store KEY VALUE.
void AddStoreCommands(ScriptRunner& runner);
/// print scene, and the engine-level readings.
void AddSceneCommands(ScriptRunner& runner);
/// Everything the game and its widgets add; registers the groups above too.
void AddAllCommands(ScriptRunner& runner);

}  // namespace app
