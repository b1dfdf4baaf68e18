#pragma once
// The groups of scripted commands each subsystem contributes to the runner.
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace app {

class ScriptRunner;

/// A number as scripts read it: up to six significant digits, no trailing zeros ("0.5", "100").
std::string FormatReading(double value);
/// Taps (verb "click"), presses or releases `button` as a finger would; an unusable button
/// takes nothing and the runner says so in one line. Returns whether the button took it.
bool TapButton(ScriptRunner& runner, const std::string& verb, engine::Button& button, const std::string& name);
/// click/press/release NAME; print text/slider/fill/active/usable NAME.
void AddWidgetCommands(ScriptRunner& runner);

/// print store KEY, set store KEY VALUE.
void AddStoreCommands(ScriptRunner& runner);
/// print scene, and the engine-level readings.
void AddSceneCommands(ScriptRunner& runner);
/// pedal down|up, print car [FIELD], print scene with the mission state.
void AddGameCommands(ScriptRunner& runner);
/// config FILE (deliver a document as a fetched configuration), print config KEY.PATH.
void AddConfigCommands(ScriptRunner& runner);
/// events: the analytics events recorded lately, in their wire shapes; print analytics.
void AddAnalyticsCommands(ScriptRunner& runner);
/// print ad banner|mrec|fullscreen, print toast; ad close|watch|skip|tap;
/// app background|foreground|clock HOURS.
void AddAdCommands(ScriptRunner& runner);
/// QA readings: camera, rival, object NAME, debris; reload that reads the store again.
void AddQaCommands(ScriptRunner& runner);
/// `car velocity`, `car brake-light`, `car parts`, `car part NAME`: the fields of the car
/// reading that look past its pose.
bool IsCarDetail(const std::string& field);
std::string CarDetailReading(const std::vector<std::string>& args);
/// placement OPERATION, adbreak start|stop, consent accept|reject|choose ..., print consent.
void AddPlacementCommands(ScriptRunner& runner);
/// print frame [FIELD]: draw calls, triangles, bodies, bodies awake, pairs, step time.
void AddFrameCommands(ScriptRunner& runner);
/// drag NAME PIXELS: a finger drags the widget sideways and lifts (the garage's car list).
void AddMenuCommands(ScriptRunner& runner);
/// print net; net off|on; open rateus|memory.
void AddDeviceCommands(ScriptRunner& runner);
/// Everything the game and its widgets add; registers the groups above too.
void AddAllCommands(ScriptRunner& runner);

}  // namespace app
