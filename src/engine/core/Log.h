#pragma once
// One logger for the whole game: plain lines on standard error. Tests can listen in to
// check that a failure was reported.
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

using Listener = std::function<void(Level, std::string_view)>;
/// Adds a listener that sees every line; returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);
/// Silences the standard-error output (listeners still see every line).
void SetQuiet(bool quiet);
/// Whether Info notes reach standard error too (on by default; the game turns them off
/// unless --verbose). Warnings and errors always do; listeners see every line.
void SetVerbose(bool verbose);

}  // namespace engine::log
