#pragma once
// Where sound goes: SDL_mixer in the window build, nowhere headless. Audio sources keep
// their own play state, so the game reads the same isPlaying either way.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

class Engine;

class AudioBackend {
 public:
  using VoiceId = std::uint32_t;  ///< 0 means "no voice"

  virtual ~AudioBackend() = default;
  /// Starts `clip` at `volume` (0..1); returns the voice, or 0 when none was free.
  virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;

  /// The engine's backend; a silent one is made if the app installed none.
  static AudioBackend& Of(Engine& engine);
  /// Gives `backend` to the engine.
  static AudioBackend& Install(Engine& engine, std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
