#pragma once
#include <functional>

// The game in an SDL window: events to input, frames at display pace, render, screenshots.
namespace app {
class GameSession;
/// Runs the window loop until the player quits; returns the process exit code.
int RunWindow(GameSession& session);
/// Opens the window and runs `script` in it: every frame the script advances is drawn and
/// its input read, so `screenshot` works. Falls back to a headless run without a window.
int RunScriptInWindow(GameSession& session, const std::function<int()>& script);
}  // namespace app
