#include "platform/store/DefaultDataDir.h"

#include <cstdlib>

namespace platform {
namespace {

// The XDG rules say a relative value is invalid and must be ignored; honouring it would
// scatter progress files over whatever folder the game happened to start in.
std::filesystem::path AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path{};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "pedalrush";
  if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) return home / ".local" / "share" / "pedalrush";
  return std::filesystem::path(".") / "pedalrush-data";
}

}  // namespace platform
