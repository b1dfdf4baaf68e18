#pragma once
// The game in an SDL window: events to input, frames at display pace, render, screenshots.
namespace app {
class GameSession;
/// Runs the window loop until the player quits; returns the process exit code.
int RunWindow(GameSession& session);
}  // namespace app
