#pragma once
// A sound channel on a scene object: one clip that plays (optionally looping), and any
// number of one-shots on top. Volume changes reach sounds that are already playing.
//
//   impact.volume = 0.5f;
//   impact.PlayOneShot(ClipLibrary::Of(engine()).Get("glass"), 1.f);
//
// Play state is tracked here on unscaled time, so IsPlaying() reads the same with the
// silent backend as with real sound.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  float volume = 1.f;
  bool loop = false;
  bool playOnAwake = false;
  /// Silences the source without stopping it.
  bool mute = false;

  /// (Re)starts `clip` from the beginning.
  void Play();
  /// Stops the clip and every one-shot of this source.
  void Stop();
  /// Plays `oneShot` once at `volumeScale` × volume, alongside whatever plays.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
  /// The clip (not a one-shot) is playing.
  bool IsPlaying() const { return playing_; }
  /// Seconds into the clip.
  float Time() const { return position_; }
  /// One-shots still sounding.
  int OneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    AudioBackend::VoiceId voice = 0;
    float remaining = 0.f;
    float volumeScale = 1.f;
  };
  float EffectiveVolume(float scale) const;
  void PushVolumes();

  bool playing_ = false;
  float position_ = 0.f;
  float appliedVolume_ = -1.f;
  AudioBackend::VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
