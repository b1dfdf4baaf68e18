#pragma once
// A sound as mono float samples. The game's clips are synthesised at start-up
// (ClipLibrary), so no sound files ship with it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;  ///< mono, -1..1

  /// Duration in seconds.
  float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
