#pragma once
// Where the player's progress lives when no --data-dir is given.
#include <filesystem>

namespace platform {

/// `$XDG_DATA_HOME/pedalrush`, else `$HOME/.local/share/pedalrush`, else `./pedalrush-data`.
std::filesystem::path DefaultDataDir();

}  // namespace platform
