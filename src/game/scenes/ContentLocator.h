#pragma once
// Finds the content/ folder (levels, cars, tuning) that a designer edits without
// compiling. Looked for, in order:
//   1. $PEDALRUSH_CONTENT_DIR, when set (it must then hold cars.json);
//   2. content/ in the executable's folder or any folder above it, which covers
//      build-*/src/app/pedalrush in a checkout and an installed share/ layout beside bin/;
//   3. content/ in the working directory or any folder above it.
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
  /// The same search over explicit starting points, for tests.
  static std::filesystem::path FindFrom(const std::string& envValue, const std::vector<std::filesystem::path>& starts);
  /// The folder of the running executable (empty when it cannot be read).
  static std::filesystem::path ExecutableDir();
};

}  // namespace game
