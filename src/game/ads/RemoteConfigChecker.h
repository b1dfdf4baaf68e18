#pragma once
// The studio's check of a configuration document before it is served: every key the game
// would ignore (with the known key it was probably meant to be), every value of the wrong
// type, every network, size or position text the game does not know, each with its line.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ConfigFinding {
  std::size_t line = 0;
  std::string path;  ///< "Banner.GamePlay_Banner.AdType"; empty for the document as a whole
  std::string message;
};

class RemoteConfigChecker {
 public:
  /// Every finding in `text`, in document order; empty when the document is clean.
  static std::vector<ConfigFinding> Check(std::string_view text);
};

/// Checks the document in the file at `path`, writes one "FILE:LINE: PATH: message" line per
/// finding to `out`, and returns the exit status: 0 clean, 1 findings or unreadable file.
int RunConfigCheck(const std::string& path, std::ostream& out);

}  // namespace game
