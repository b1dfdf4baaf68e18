#pragma once
// Finds the content folder (levels, cars, tuning) that a designer edits without
// compiling, wherever a user starts the game from. Looked for, in order:
//   1. $PEDALRUSH_CONTENT_DIR, when set (it must then hold cars.json): an explicit choice
//      wins over anything found;
//   2. an installed layout: share/pedalrush/ beside the executable's bin/ folder (what
//      `cmake --install` makes);
//   3. the build tree's own source folder, known when the build was configured, so
//      `cmake -S pedalrush -B build` runs from any working folder;
//   4. content/ (or share/pedalrush/) in the executable's folder, the working folder or
//      any folder above them.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

/// A content file that is missing or malformed; the message names the file and the fault.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentLocator {
 public:
  /// The content folder, found as described above; throws ContentError if there is none.
  static std::filesystem::path Find();
  /// The same search over explicit places: `exact` folders are taken as they are, `starts`
  /// are searched upwards; for tests.
  static std::filesystem::path FindFrom(const std::string& envValue, const std::vector<std::filesystem::path>& exact,
                                        const std::vector<std::filesystem::path>& starts);
  /// The folder of the running executable (empty when it cannot be read).
  static std::filesystem::path ExecutableDir();
};

}  // namespace game
