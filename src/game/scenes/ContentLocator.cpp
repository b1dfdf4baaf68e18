/*
 * Settles on one folder containing cars.json from an ordered set of candidates. Find collects the
 * environment settings, the executable's folder and the working folder, then hands them to
 * FindFrom, which makes the choice and throws ContentError when nothing fits. A filesystem query
 * that fails counts as a place without content.
 */
#include "game/scenes/ContentLocator.h"

#include <cstdlib>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "cars.json", ec);
}

// The content folder in `start` or the nearest folder above it that has one.
fs::path SearchUpwards(const fs::path& start) {
  std::error_code ec;
  // Resolved first so that a relative start such as "." has real parents to climb.
  fs::path dir = fs::weakly_canonical(start, ec);
  if (ec) dir = start;
  // Tests the start itself and at most seven folders above it.
  for (int depth = 0; depth < 8 && !dir.empty(); ++depth) {
    for (const fs::path& candidate : {dir / "content", dir / "share" / "pedalrush"}) {
      if (HoldsContent(candidate)) return candidate;
    }
    // The root is its own parent, so climbing further would only test it again.
    if (dir == dir.parent_path()) break;
    dir = dir.parent_path();
  }
  return {};
}

std::string Listed(const std::vector<fs::path>& places) {
  std::string text;
  for (const fs::path& place : places) {
    if (place.empty()) continue;
    text += (text.empty() ? "" : ", ") + place.string();
  }
  return text.empty() ? "nowhere" : text;
}

}  // namespace

fs::path ContentLocator::ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path ContentLocator::FindFrom(const std::string& envValue, const std::vector<fs::path>& exact,
                                  const std::vector<fs::path>& starts) {
  if (!envValue.empty()) {
    // An explicit setting that is wrong must not silently fall back to other content.
    if (HoldsContent(envValue)) return fs::path(envValue);
    throw ContentError("content folder '" + envValue + "' (from PEDALRUSH_CONTENT_DIR) has no cars.json");
  }
  for (const fs::path& dir : exact) {
    if (!dir.empty() && HoldsContent(dir)) return dir.lexically_normal();
  }
  // Each start is climbed to its limit before the next one is tried, so order decides between two
  // matches.
  for (const fs::path& start : starts) {
    if (start.empty()) continue;
    if (fs::path found = SearchUpwards(start); !found.empty()) return found;
  }
  throw ContentError("no content folder found (looked in " + Listed(exact) + " and upwards from " + Listed(starts) +
                     "): set PEDALRUSH_CONTENT_DIR to the folder that holds cars.json and levels/");
}

fs::path ContentLocator::Find() {
  const char* env = std::getenv("PEDALRUSH_CONTENT_DIR");
  const fs::path exeDir = ExecutableDir();
  std::vector<fs::path> exact;
  // An executable in /opt/game/bin gives /opt/game/share/pedalrush.
  if (!exeDir.empty()) exact.push_back(exeDir.parent_path() / "share" / "pedalrush");
#ifdef PEDALRUSH_BUILD_CONTENT_DIR
  exact.emplace_back(PEDALRUSH_BUILD_CONTENT_DIR);
#endif
  std::error_code ec;
  // Either entry may be empty after an error; FindFrom skips those.
  std::vector<fs::path> starts{exeDir, fs::current_path(ec)};
  if (const char* source = std::getenv("PEDALRUSH_SOURCE_DIR")) starts.emplace_back(source);
  return FindFrom(env ? env : "", exact, starts);
}

}  // namespace game
