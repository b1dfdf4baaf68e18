#pragma once
// Silent backend for headless runs and machines without an audio device. It remembers
// what it was asked to play, which is what tests look at.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float volume = 0.f;
    bool loop = false;
  };

  VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override {}
  void Stop(VoiceId voice) override {}
  void StopAll() override {}

  /// Every Play call so far, oldest first.
  const std::vector<Played>& History() const { return history_; }

 private:
  std::vector<Played> history_;
  VoiceId next_ = 1;
};

}  // namespace engine
