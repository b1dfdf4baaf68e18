#pragma once
// The game's sounds, synthesised once at start-up from a fixed seed (identical every run):
// "engine" (seamless loop), "crash", "glass", "hammer", "press", "bomb", "coin", "win"
// (the win jingle), "click", "upgrade" (an upgrade step) and "music" (a quiet loop for
// the menus and the race).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Engine;

class ClipLibrary {
 public:
  /// Synthesises every clip (a few milliseconds of work).
  ClipLibrary();
  /// The engine's library, made on first use.
  static ClipLibrary& Of(Engine& engine);

  /// The clip called `name`, or null for a name the library does not have.
  AudioClipPtr Get(std::string_view name) const;
  /// Every clip name, sorted.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
